#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

// The simulated audio module: offers its table of voice languages to the
// display and sends it again when asked. On request it spoils the sum of
// the next transfers, so the display's re-send path can be tried.
class AudioModule : public QObject
{
    Q_OBJECT

public:
    static constexpr int rowBytes = 21;
    static constexpr int maxRows = 29;

    explicit AudioModule(QObject *parent = nullptr);

    QStringList languages() const { return m_languages; }
    bool offered() const { return m_offered; }
    int corruptTransfers() const { return m_corrupt; }

    void setOffered(bool offered);
    // The next count transfers carry a wrong sum.
    void corruptNext(int count = 1);
    // Sends the whole table (or, when not offered, that there is none).
    void transfer();
    // A re-send request from the display.
    void resendRequested();

    // The frames of one transfer of rows, with the right or a spoiled sum.
    static QVector<QByteArray> transferFrames(const QStringList &rows, bool corrupt);

signals:
    void send(quint32 canId, const QByteArray &payload);
    void transferred();
    void note(const QString &text);

private:
    QStringList m_languages;
    bool m_offered = true;
    int m_corrupt = 0;
};
