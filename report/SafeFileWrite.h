#pragma once

#include <QByteArray>
#include <QString>

namespace screwjack::report {

// Writes the bytes as the whole content of the file at path, replacing a regular file of that
// name without asking. The new content goes into a temporary file beside the old one, is synced
// to the disk and takes its place only once it is complete, so a failed write leaves an existing
// file exactly as it was (and a new name no file at all); a replaced file keeps its permissions.
// A symbolic link is followed and its target replaced. A writable file in a folder where no new
// file can be made is overwritten in place, but only once the room for the new content has been
// reserved on the disk; when it cannot be, the save is refused and the file left as it was.
// A FIFO or a device is written in place, never replaced, and never waited for in a way that
// freezes the window: a FIFO that nobody reads cannot be opened, and a write that cannot go on
// waits in the event loop, from half a second on under a progress dialog whose "Anuluj" abandons
// it (screwjack::EAbort). A reader that has gone makes the write fail (EPIPE) when SIGPIPE is
// ignored, as the program does.
// Throws EFCreateError (with the system's reason) when the file cannot be created or opened and
// EWriteError (its reason kept) when writing its content fails.
void WriteFileSafely(const QString& path, const QByteArray& bytes);

} // namespace screwjack::report
