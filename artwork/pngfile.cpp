/*
 * Encodes an image as an 8-bit PNG, converting it first to a layout libpng reads row by row.
 * libpng passes the encoded bytes to a callback that writes them to an open QFile. A failed write
 * there jumps back into the calling function, which frees libpng's structures and returns false.
 */
#include "pngfile.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <png.h>

#include <cstdio>
#include <vector>

namespace {

void writeToFile(png_structp png, png_bytep data, png_size_t length)
{
    auto *file = static_cast<QFile *>(png_get_io_ptr(png));
    if (file->write(reinterpret_cast<const char *>(data), qint64(length)) != qint64(length))
        png_error(png, "write failed");
}

// Given a null flush callback, libpng would use its own, which takes the QFile pointer for a FILE.
void flushNothing(png_structp) { }

} // namespace

bool PngFile::write(const QImage &picture, const QString &path)
{
    const bool opaque = picture.format() == QImage::Format_RGB32;
    // RGB888 and RGBA8888 hold the bytes in PNG's own order.
    const QImage image =
        picture.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    QFile file(path);
    // The null test comes first, so a null picture leaves an existing file untouched.
    if (image.isNull() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_const_bytep> rows(size_t(image.height()));
    // Scan lines are padded to four bytes: 5 RGB pixels take 15 bytes of a 16-byte line, hence a
    // pointer per row.
    for (int y = 0; y < image.height(); ++y)
        rows[size_t(y)] = image.constScanLine(y);
    // libpng reports errors by longjmp; nothing below owns a destructor.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &file, writeToFile, flushNothing);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // QFile buffers its writes, so a full disk may show only here.
    return file.flush();
}
