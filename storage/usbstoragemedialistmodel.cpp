#include "usbstoragemedialistmodel.h"

#include "mediatag.h"
#include "mediauploadjob.h"
#include "mountpoint.h"
#include "storagelayout.h"
#include "storagelogging.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QtConcurrent>

#include <algorithm>

UsbStorageMediaListModel::Options::Options()
    : sdcardMountPoint(SdCard::mountPoint)
    , sdcardPath(SdCard::path)
{ }

UsbStorageMediaListModel::UsbStorageMediaListModel(QObject *parent)
    : UsbStorageMediaListModel(Options(), parent)
{ }

UsbStorageMediaListModel::UsbStorageMediaListModel(const Options &options, QObject *parent)
    : QAbstractListModel(parent)
    , m_options(options)
{ }

UsbStorageMediaListModel::~UsbStorageMediaListModel()
{
    // A running upload still emits through this object.
    m_uploads.waitForFinished();
}

int UsbStorageMediaListModel::rowCount(const QModelIndex &) const
{
    return m_entries.size();
}

QVariant UsbStorageMediaListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_entries.size())
        return {};
    const Entry &entry = m_entries.at(row);
    switch (role) {
    case FileNameRole:
        return entry.fileName;
    case FileSelectedRole:
        return entry.selected;
    case FilePathRole:
        return QString(m_mediaFolderPath + entry.fileName);
    default:
        return {};
    }
}

bool UsbStorageMediaListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    if (row < 0 || row >= m_entries.size())
        return false;
    switch (role) {
    case FileSelectedRole: {
        // The row's tick box shows the model, so it must hear of the change:
        // without it the tick would not appear, and a second tap meant to
        // untick would store "ticked" again.
        const bool selected = value.toBool();
        if (m_entries[row].selected != selected) {
            m_entries[row].selected = selected;
            emit dataChanged(index, index, {FileSelectedRole});
        }
        return true;
    }
    case FileNameRole:
    case FilePathRole:
        return false;
    default:
        return true;
    }
}

QHash<int, QByteArray> UsbStorageMediaListModel::roleNames() const
{
    return {
        {FileNameRole, QByteArrayLiteral("fileName")},
        {FileSelectedRole, QByteArrayLiteral("fileSelected")},
        {FilePathRole, QByteArrayLiteral("filePath")},
    };
}

namespace {

// The folder lies within the stick: a stick can hold a symbolic link in
// place of its media folder that leads anywhere on the board.
bool onStick(const QString &folder, const QString &stick)
{
    const QString root = QFileInfo(stick).canonicalFilePath();
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || resolved.isEmpty())
        return false;
    return resolved.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

} // namespace

void UsbStorageMediaListModel::findAndShowFilesInPath(const QString &path)
{
    m_mediaFolderPath = path + Stick::mediaFolder;
    if (!onStick(m_mediaFolderPath, path))
        return;

    // Symbolic links are left out: they are no files of the stick, and the
    // upload would refuse them.
    const QDir folder(m_mediaFolderPath);
    const QStringList names = folder.entryList(
        Stick::mediaNameFilters, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
        QDir::Name | QDir::IgnoreCase);
    if (names.isEmpty())
        return;

    beginResetModel();
    for (const QString &name : names) {
        if (MediaTag::isMakerName(name) && !MediaTag::companionVouchesFor(m_mediaFolderPath, name))
            continue;
        m_entries.append({name, false});
    }
    endResetModel();
    m_hasData = true;
    emit dataToShow(true);
}

void UsbStorageMediaListModel::clearModel()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
    m_hasData = false;
    emit dataToShow(false);
}

void UsbStorageMediaListModel::reinitQml()
{
    emit dataToShow(m_hasData);
}

bool UsbStorageMediaListModel::sdcardUsable() const
{
    // A folder on the root filesystem is no SD card: the card must be mounted
    // there itself, ready and writable.
    const QStorageInfo storage(m_options.sdcardMountPoint);
    return isOwnMountPoint(storage, m_options.sdcardMountPoint) && storage.isReady() &&
           !storage.isReadOnly();
}

void UsbStorageMediaListModel::requestFileUpload()
{
    if (!sdcardUsable()) {
        qCDebug(lcStorage).noquote() << "requestFileUpload:" << m_options.sdcardMountPoint
                                     << "is not a writable mounted card";
        emit sdcardNotMounted();
        return;
    }

    // The job works on its own copy: the stick may go and the list be cleared
    // while it runs.
    QStringList names;
    for (const Entry &entry : qAsConst(m_entries)) {
        if (entry.selected)
            names << entry.fileName;
    }
    const MediaUploadJob job(m_mediaFolderPath, names, m_options.sdcardPath);

    emit downloadStarted();
    const QList<QFuture<void>> earlier = m_uploads.futures();
    if (std::all_of(earlier.cbegin(), earlier.cend(),
                    [](const QFuture<void> &f) { return f.isFinished(); }))
        m_uploads.clearFutures();
    m_uploads.addFuture(QtConcurrent::run([this, job, names] {
        const QStringList failed = job.run();
        qCInfo(lcStorage).noquote() << "upload: finished," << names.size() - failed.size()
                                    << "copied," << failed.size() << "not copied";
        if (!failed.isEmpty())
            emit uploadFailed(failed);
        emit downloadFinished();
    }));
}
