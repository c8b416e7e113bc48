#pragma once

#include <QByteArray>
#include <QString>

// Creates the file, replacing any file of that name without asking, and writes the bytes.
// Throws EFCreateError when the file cannot be created and EWriteError when writing into it
// fails; the file then keeps what was written.
void WriteReportFile(const QString& path, const QByteArray& bytes);
