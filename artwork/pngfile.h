#pragma once

class QImage;
class QString;

// Writes a picture as PNG for the display to decode at every start. Rows are
// stored unfiltered: undoing PNG's row filters (Paeth above all) is most of
// what decoding one of the large pictures costs, some 40 % of its
// instructions, while the files grow by a few kilobytes. An opaque picture
// (Format_RGB32) is stored as RGB, any other with its alpha channel.
namespace PngFile {
bool write(const QImage &image, const QString &path);
}
