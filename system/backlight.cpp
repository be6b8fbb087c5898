#include "backlight.h"

#include "systemlogging.h"

#include <QFile>

bool Backlight::write(int brightness) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) ||
        file.write(QByteArray::number(brightness)) < 0) {
        qCDebug(lcSystem) << "failed to open brightness file" << m_path << file.error();
        return false;
    }
    return true;
}

QString Backlight::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcSystem) << "failed to open brightness file";
        return QString();
    }
    return QString::number(file.readLine().trimmed().toInt());
}
