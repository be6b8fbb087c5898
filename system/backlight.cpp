#include "backlight.h"

#include "systemlogging.h"

#include <QFile>

// Unbuffered: the value reaches the kernel in write() itself, so a value the
// backlight driver rejects (EINVAL, or a device that is gone) fails here. A
// buffered file would hand it over only at close, where the error is lost
// and the write seemed to succeed.
bool Backlight::write(int brightness) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text |
                   QIODevice::Unbuffered)) {
        qCDebug(lcSystem) << "failed to open brightness file" << m_path << file.error();
        return false;
    }
    const QByteArray text = QByteArray::number(brightness);
    if (file.write(text) != text.size()) {
        qCDebug(lcSystem).noquote()
            << "failed to write brightness file" << m_path << file.errorString();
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
