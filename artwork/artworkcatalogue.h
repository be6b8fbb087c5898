#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class QPainter;

// Every picture the UI names by resource path, with the size it is drawn at
// (the size the UI lays it at, the largest where it is used at several) and
// the routine that draws it onto a transparent canvas of that size.
class ArtworkCatalogue
{
public:
    struct Picture
    {
        QString path; // resource path below qrc:/, e.g. "images/operation/sun.png"
        QSize size;
        std::function<void(QPainter &, const QSizeF &)> draw;
    };

    static const QVector<Picture> &pictures();
    static const Picture *find(const QString &path);
    static QImage render(const Picture &picture);
};
