#pragma once

#include "boardfiles.h"

#include <QString>

// The display's backlight, the one writer of its brightness file: the
// controller's command reaches it from the link (wired at start-up), the
// debug panel through SystemCommand.
class Backlight
{
public:
    explicit Backlight(const QString &path = Board::backlightBrightness)
        : m_path(path)
    { }

    // False when the value did not reach the backlight: no backlight, a wrong
    // path, or a value its driver refuses.
    bool write(int brightness) const;
    // The brightness as a number in text, null when the file cannot be read.
    QString read() const;
    QString path() const { return m_path; }

private:
    QString m_path;
};
