#pragma once

#include <QByteArray>
#include <QString>

namespace screwjack::report {

// Writes the bytes as the whole content of the file at path, replacing a regular file of that
// name without asking. The new content goes into a new file in the target's folder, unnamed
// where the file system allows (so that a program killed mid-save leaves nothing behind), made
// with the old file's permissions from the start, synced to the disk, and takes the target's
// place only once it is complete, the folder synced after it; so a failed write leaves an
// existing file exactly as it was and a new name no file at all. Symbolic links are followed to
// their target, which is replaced (or created, for a link to nothing yet) in its own folder; in
// a sticky folder writable by everyone, such as /tmp, only a link of the user's own or of the
// folder's owner is followed, as the kernel itself does, and another's is refused. A file with
// several hard links, and a writable file in a folder where no new file can be made, are
// overwritten in place, but only once the room for the new content has been reserved on the
// disk; when it cannot be, the save is refused and the file left as it was.
// A FIFO or a device is written in place, never replaced, and never waited for in a way that
// freezes the window: a FIFO that nobody reads cannot be opened, and a write that cannot go on
// waits in the event loop, from half a second on under a progress dialog whose "Anuluj" abandons
// it (screwjack::EAbort). A reader that has gone makes the write fail (EPIPE) when SIGPIPE is
// ignored, as the program does.
// Throws EFCreateError (with the system's reason) when the file cannot be created or opened and
// EWriteError (its reason kept) when writing its content fails.
void WriteFileSafely(const QString& path, const QByteArray& bytes);

} // namespace screwjack::report
