#pragma once

#include <QByteArray>
#include <QString>

// Puts the bytes into the file at path, replacing a file of that name without asking. They go
// to a new file in the same folder first, which then takes the old one's place, so the old file
// stays whole when anything fails. Throws EFCreateError when the file cannot be made or put in
// place, EWriteError when writing fails.
void WriteFileSafely(const QString& path, const QByteArray& bytes);
