#pragma once

#include <QAbstractListModel>
#include <QFutureSynchronizer>
#include <QString>
#include <QVector>

// The pictures and videos in the media folder of the stick in use, for the
// upload page (published as usbStorageMediaFiles). The user ticks rows; the
// upload copies the ticked files to the SD card on a worker thread.
class UsbStorageMediaListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        FileNameRole = Qt::UserRole + 1,
        FileSelectedRole,
        FilePathRole,
    };

    // Where the SD card is; tests point these at a mount of their own.
    struct Options
    {
        Options();
        QString sdcardMountPoint; // "/sdcard": must be a mount point of its own
        QString sdcardPath;       // "/sdcard/": the upload target
    };

    explicit UsbStorageMediaListModel(QObject *parent = nullptr);
    explicit UsbStorageMediaListModel(const Options &options, QObject *parent = nullptr);
    ~UsbStorageMediaListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void requestFileUpload();
    Q_INVOKABLE void reinitQml();

public slots:
    void findAndShowFilesInPath(const QString &path);
    void clearModel();

signals:
    void dataToShow(bool dataToShow);
    void downloadStarted();
    void downloadFinished(); // emitted from the upload's worker thread
    // Before downloadFinished: the ticked files that are not on the card
    // (the stick was pulled, the card is full, …). Emitted from the worker.
    void uploadFailed(const QStringList &fileNames);
    void sdcardNotMounted();

private:
    struct Entry
    {
        QString fileName;
        bool selected = false;
    };

    bool sdcardUsable() const;

    Options m_options;
    QVector<Entry> m_entries;
    QString m_mediaFolderPath;
    bool m_hasData = false;
    QFutureSynchronizer<void> m_uploads;
};
