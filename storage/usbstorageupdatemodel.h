#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// Finds a system update bundle (brevanto/update/rauc_<version>.b) on the
// stick in use, offers it when its version differs from the running one and,
// on the user's word, hands it to RAUC on the system bus (published as
// usbStorageUpdateFile). When RAUC reports "Completed" the board restarts.
class UsbStorageUpdateModel : public QObject
{
    Q_OBJECT

public:
    // How the board is restarted; tests use a recorder.
    struct Options
    {
        Options();
        QString rebootProgram; // "/sbin/reboot"
        // A log line instead of the restart. Only adds to the guard:
        // DISPLAY_NO_REBOOT=1 at the moment of the restart always wins.
        bool rebootDisabled = false;
        // The running version a bundle is compared with (DISPLAY_VERSION).
        QString runningVersion;
    };

    // The bundle a search offers: the greatest version text without letters.
    struct Bundle
    {
        QString fileName;
        QString version;
    };

    explicit UsbStorageUpdateModel(QObject *parent = nullptr);
    explicit UsbStorageUpdateModel(const Options &options, QObject *parent = nullptr);
    ~UsbStorageUpdateModel() override;

    // The version part of a bundle name: between "rauc_" and the first ".b".
    static QString bundleVersion(const QString &fileName);
    // Picks from names in listing order; an empty version when none fits.
    static Bundle chooseBundle(const QStringList &fileNames);

public slots:
    void findUpdateBundle(const QString &path);
    void resetUpdate();
    void beginUpdate();
    void cancelUpdate();

signals:
    void updateSkipped(QString path);
    void updateReady(QString currentVersion, QString updateVersion);
    void updateStarted();

private slots:
    void onFinishedUpdate(int returnCode);

private:
    Options m_options;
    QString m_stickPath;
    QString m_bundleFileName;
    bool m_subscribed = false;
};
