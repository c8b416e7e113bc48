// save-file PATH: writes its standard input to PATH as the program saves a file
// (WriteFileSafely); on a failure the message goes to standard error and the exit status is 1.
#include "SafeFileWrite.h"

#include "Exceptions.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: save-file PATH < CONTENT\n", stderr);
        return 64;
    }
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) return 66;
    try {
        screwjack::report::WriteFileSafely(QString::fromLocal8Bit(argv[1]), input.readAll());
    } catch (const screwjack::Exception& error) {
        std::fprintf(stderr, "%s\n", error.Message().c_str());
        return 1;
    }
    return 0;
}
