#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes as the whole content of the file at path, replacing a regular file of that
// name without asking. The new content goes into a temporary file beside the old one and takes
// its place only once it is complete, so a failed write leaves an existing file exactly as it
// was (and a new name no file at all); a replaced file keeps its permissions. A symbolic link
// is followed and its target replaced. A FIFO or a device is written in place, never replaced,
// and never waited for: a FIFO that nobody reads cannot be opened.
// Throws EFCreateError (with the system's reason) when the file cannot be created or opened and
// EWriteError when writing its content fails.
void WriteFileSafely(const QString& path, const QByteArray& bytes);
