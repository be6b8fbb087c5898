#pragma once

#include <QString>

class QFile;

// How the display takes a media file by its name from a folder whose content
// it does not control (a stick's media folder, the SD card's files that came
// from sticks).
namespace MediaFile {

// True for a name that stands for one entry directly in a folder: not empty,
// not "." or "..", no "/" (which would reach another folder) and no NUL
// (which would end the path early), and short enough for a folder entry.
bool isPlainName(const QString &name);

// Opens the file at path for reading only if it is a regular file itself.
// A symbolic link is refused, not followed: on a stick it can lead anywhere
// on the board. A FIFO is refused without waiting for a writer, and so are
// folders and devices. Returns the open descriptor (blocking, close-on-exec),
// or -1 with errno set (ELOOP for a link, EINVAL for a file that is not
// regular).
int openRegular(const QString &path);

// The same for a QFile, which then owns the descriptor; false with the
// reason in *error (if given) when the file is refused or cannot be opened.
bool openRegular(QFile &file, const QString &path, QString *error = nullptr);

} // namespace MediaFile
