#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// RAUC's own service (Debian's rauc 1.8), run by the test on the private bus
// that DBUS_SYSTEM_BUS_ADDRESS points at, for a made-up board: two raw
// root-filesystem slots "rootfs.0" (bootname A, booted) and "rootfs.1" (B)
// that are image files in the test's folder, the noop boot loader, plain
// bundles only, a keyring of the test's own certificate and a mount prefix in
// the test's folder.
//
// RAUC loop-mounts every bundle it installs: run it only from a test that has
// entered its private mount namespace (MountNamespace::enter), so the mount
// is seen by nobody else and goes with the test. The service dies with the
// test process, even if the test crashes.
class RealRauc
{
public:
    // The board's compatible string in system.conf.
    static inline const QString compatible = QStringLiteral("brevanto-test");

    enum class Signer {
        Board,    // the certificate in the keyring
        Stranger, // a certificate RAUC does not know
    };

    explicit RealRauc(const QString &folder);
    ~RealRauc();
    RealRauc(const RealRauc &) = delete;
    RealRauc &operator=(const RealRauc &) = delete;

    // The programs the tests need but did not find (empty when all are there).
    static QString missingPrograms();

    // Keys, slot files, system.conf and the image every bundle carries.
    [[nodiscard]] bool prepare(QString *error);
    // A signed plain bundle with the image for the "rootfs" slot class.
    [[nodiscard]] bool makeBundle(const QString &path, const QString &bundleCompatible,
                                  Signer signer, QString *error);
    // Starts "rauc service" and waits until it owns its name on the bus.
    [[nodiscard]] bool start(QString *error);
    void stop();
    // RAUC's own output so far (for failure messages).
    QString log() const;

    // The image a bundle installs (a few MB, so progress has steps).
    QByteArray image() const { return m_image; }
    // Slot 0 is rootfs.0 (booted), slot 1 is rootfs.1, the one RAUC installs to.
    QString slotFile(int slot) const;
    // Fills a slot file with zeros again.
    [[nodiscard]] bool clearSlot(int slot);

private:
    bool run(const QString &program, const QStringList &arguments, QString *error) const;
    bool makeCertificate(const QString &name, QString *error) const;

    QString m_folder;
    QByteArray m_image;
    QProcess *m_service = nullptr;
};
