#pragma once

#include "boardrestart.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

// Finds a system update bundle (brevanto/update/rauc_<version>.b) on the
// stick in use, offers it when its version differs from the running one and,
// on the user's word, hands it to RAUC on the system bus (published as
// usbStorageUpdateFile). While RAUC installs, its progress is passed on; when
// RAUC reports success the board restarts, a failure is passed on with
// RAUC's own explanation and the board keeps running.
//
// The calls to RAUC never block: the UI keeps drawing and the CAN keep-alive
// keeps its cadence while RAUC answers.
class UsbStorageUpdateModel : public QObject
{
    Q_OBJECT

public:
    // How the board is restarted and how long RAUC may take to answer; tests
    // use a fake logind and shorter time-outs.
    struct Options
    {
        Options();
        BoardRestart::Options restart;
        // The running version a bundle is compared with (DISPLAY_VERSION).
        QString runningVersion;
        int replyTimeoutMs = 30000; // for each call to RAUC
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
    // RAUC's Progress while the installation this display started runs:
    // percentage and RAUC's description of the current step (English).
    void updateProgress(int percentage, QString message);
    // The attempt has ended without an installed update; `error` explains
    // why (RAUC's own text where RAUC gave one). The board keeps running and
    // the offer is withdrawn until the stick is inserted again.
    void updateFailed(QString error);

private slots:
    void onFinishedUpdate(int returnCode);
    void onRaucPropertiesChanged(const QString &interfaceName, const QVariantMap &changed,
                                 const QStringList &invalidated);

private:
    enum class Attempt {
        None,            // nothing asked of RAUC
        AskingSlots,     // GetSlotStatus sent
        AskingInstall,   // Install sent
        Installing,      // RAUC accepted; waiting for "Completed"
        AskingLastError, // "Completed" with a failure; reading LastError
        Restarting,      // "Completed" with success
    };

    bool subscribe();
    QDBusPendingCallWatcher *callRauc(const QDBusMessage &message);
    void onSlotStatusReply(const QDBusMessage &reply);
    void onInstallReply(const QDBusMessage &reply);
    void fail(const QString &error);
    void restartBoard();
    QString timeoutText() const;

    Options m_options;
    BoardRestart m_restart;
    QString m_stickPath;
    QString m_bundleFileName;
    Attempt m_attempt = Attempt::None;
    // "Completed" heard while Install was still unanswered.
    std::optional<int> m_completedEarly;
    bool m_subscribed = false;
};
