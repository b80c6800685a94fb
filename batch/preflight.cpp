#include "batch/preflight.h"

#include "batch/batch_texts.h"
#include "engine/companion_files.h"
#include "batch/file_operations.h"
#include "batch/folder_names.h"
#include "batch/name_table.h"
#include "batch/name_spelling.h"
#include "engine/file_name_bytes.h"
#include "engine/morvane_error.h"
#include "engine/name_forms.h"
#include "engine/metadata_keywords.h"
#include "engine/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <climits>
#include <deque>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace morvane {

namespace {

// Rows with no more targets to test than this in a folder are looked up one
// by one; above it the folder is listed once.
constexpr int kListingThreshold = 64;
constexpr int kRowsNamed = 10;

QString withoutTrailingSlash(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

// A folder to be created has the limits of the nearest one that exists.
QByteArray nearestExisting(QByteArray folder)
{
    struct stat st;
    while (folder.size() > 1 && ::stat(folder.constData(), &st) != 0) {
        const qsizetype slash = folder.lastIndexOf('/', folder.size() - 2);
        folder = slash <= 0 ? QByteArrayLiteral("/") : folder.left(slash);
    }
    return folder.isEmpty() ? QByteArrayLiteral("/") : folder;
}

// The longest name and path the file system of an existing folder takes.
struct NameLimits {
    long nameMax = 255;
    long pathMax = PATH_MAX;
};

NameLimits nameLimitsOf(const QByteArray &existing)
{
    NameLimits limits;
    errno = 0;
    if (const long n = ::pathconf(existing.constData(), _PC_NAME_MAX); n > 0)
        limits.nameMax = n;
    if (const long n = ::pathconf(existing.constData(), _PC_PATH_MAX); n > 0)
        limits.pathMax = n;
    return limits;
}

bool isTooLong(qsizetype nameBytes, qsizetype folderBytes, const NameLimits &limits)
{
    return nameBytes > limits.nameMax || folderBytes + 1 + nameBytes >= limits.pathMax;
}

// Whether the folder's file system takes names that differ only in letter case
// for one: the kinds known to (FAT, exFAT, SMB), or, for any other (FUSE,
// casefold folders), the sample entry found under its other spelling that the
// listing does not hold.
bool foldsCase(const QByteArray &folder, const QString &sample)
{
    struct statfs fs;
    if (::statfs(folder.constData(), &fs) == 0) {
        switch (static_cast<unsigned long>(fs.f_type)) {
        case 0x4d44UL:     // FAT
        case 0x2011BAB0UL: // exFAT
        case 0xFF534D42UL: // CIFS
        case 0xFE534D42UL: // SMB2
        case 0x517BUL:     // SMB
            return true;
        default:
            break;
        }
    }
    QString other = sample;
    bool letters = false;
    for (QChar &ch : other) {
        if (ch.isLower()) {
            ch = ch.toUpper();
            letters = true;
        } else if (ch.isUpper()) {
            ch = ch.toLower();
            letters = true;
        }
    }
    if (!letters)
        return false;
    const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
    const QByteArray path = prefix + encodeFileName(other);
    struct stat st;
    return ::lstat(path.constData(), &st) == 0
        && isOtherSpellingOfSource(realSystemCalls(), prefix + encodeFileName(sample), path);
}

// Each target folder, with what the rows landing there need to know.
struct TargetFolder {
    QByteArray encoded;
    quint32 number = 0; // 1 + its place in the checker's list of target folders
    NameLimits limits;
    bool folds = false;
    struct Slot {
        int target = -1; // first row landing at this name
        int source = -1; // a row whose file now has this name and moves away
    };
    NameTable names; // name (case-folded where the folder ignores case) -> its slot + 1
    std::vector<Slot> slotList;
    std::vector<int> toTest; // rows whose target may be taken by a file outside the batch
    // The lengths (UTF-16 units) of the names placed here: a current name of
    // another length is no target, which saves hashing most of them.
    std::bitset<256> nameLengths;
    bool longNames = false; // a name of 256 units or more is placed

    void notePlaced(qsizetype length)
    {
        if (length < qsizetype(nameLengths.size()))
            nameLengths.set(size_t(length));
        else
            longNames = true;
    }
    bool mayHoldLength(qsizetype length) const
    {
        return folds // folding can change a name's length
            || (length < qsizetype(nameLengths.size()) ? nameLengths.test(size_t(length)) : longNames);
    }
};

class FolderTable {
public:
    TargetFolder &at(const QString &folder, QStringView sample)
    {
        if (m_last && folder == m_lastPath)
            return *m_last;
        auto it = m_folders.find(folder);
        if (it == m_folders.end()) {
            it = m_folders.emplace(folder, TargetFolder()).first;
            TargetFolder &f = it->second;
            f.encoded = encodeFileName(folder);
            f.names.reserve(m_expectedNames);
            f.slotList.reserve(size_t(m_expectedNames));
            m_expectedNames = 0; // the first folder usually holds the whole batch
            const QByteArray existing = nearestExisting(f.encoded);
            f.limits = nameLimitsOf(existing);
            f.folds = existing == f.encoded && foldsCase(f.encoded, sample.toString());
        }
        m_lastPath = folder;
        m_last = &it->second;
        return *m_last;
    }
    TargetFolder *find(QStringView folder)
    {
        if (m_last && folder == QStringView(m_lastPath))
            return m_last;
        const auto it = m_folders.find(folder.toString());
        return it == m_folders.end() ? nullptr : &it->second;
    }
    template <typename Fn>
    void forEach(Fn fn)
    {
        for (auto &entry : m_folders)
            fn(entry.second);
    }
    void expectNames(qsizetype n) { m_expectedNames = n; }

private:
    struct Hash {
        size_t operator()(const QString &s) const noexcept { return qHash(s); }
    };
    // Node-based: rows keep pointers to their folder, which a growing QHash
    // (Qt 6) would move away from under them.
    std::unordered_map<QString, TargetFolder, Hash> m_folders;
    QString m_lastPath;
    TargetFolder *m_last = nullptr;
    qsizetype m_expectedNames = 0;
};

void countRows(PreviewCheck &check)
{
    check.counts.fill(0);
    check.actionCounts.fill(0);
    for (const RowCheck &row : check.rows) {
        ++check.counts[size_t(row.status)];
        ++check.actionCounts[size_t(row.action)];
    }
}

// Where the batch would leave things as they are: the action of a row the
// check did not resolve (no existence test).
RowAction plainAction(RowStatus status)
{
    switch (status) {
    case RowStatus::Ready:
    case RowStatus::Unchanged:
        return RowAction::Lands;
    case RowStatus::Duplicate:
    case RowStatus::Exists:
        return RowAction::Skipped;
    default:
        return RowAction::LeftOut;
    }
}

// Looks at the disk for the targets no row of the batch accounts for.
// hashOfRow(row) gives the hash of the row's target name.
template <typename HashOfRow>
void testExistence(TargetFolder &folder, PreviewCheck &check, const RenameItemList &items, HashOfRow hashOfRow)
{
    if (folder.toTest.empty())
        return;
    if (folder.toTest.size() <= kListingThreshold) {
        for (const int row : std::as_const(folder.toTest)) {
            const QByteArray path =
                folder.encoded + (folder.encoded.endsWith('/') ? "" : "/") + encodeFileName(items.at(row).newName);
            struct stat st;
            if (::lstat(path.constData(), &st) == 0)
                check.rows[row].status = RowStatus::Exists;
        }
        return;
    }
    const std::shared_ptr<const FolderNames> listing = FolderNames::read(folder.encoded);
    if (!listing)
        return; // nothing there yet (a destination to be made), or nothing to learn
    if (!folder.folds) {
        // The listing's own index answers by hash; a name is encoded only when its hash is there.
        constexpr qsizetype kAhead = 16;
        for (size_t k = 0; k < folder.toTest.size(); ++k) {
            if (k + kAhead < folder.toTest.size())
                listing->prefetch(hashOfRow(folder.toTest[k + kAhead]));
            const int row = folder.toTest[k];
            const QString &name = items.at(row).newName;
            if (listing->contains(hashOfRow(row), [&name](const char *bytes, qsizetype size) {
                    return encodeFileName(name) == QByteArrayView(bytes, size);
                }))
                check.rows[row].status = RowStatus::Exists;
        }
        return;
    }
    // Where the folder ignores case its names are compared folded.
    for (size_t i = 0; i < listing->count(); ++i) {
        const int *slotNumber =
            folder.names.find(decodeFileName(QByteArrayView(listing->name(i), listing->size(i))).toCaseFolded());
        if (!slotNumber)
            continue;
        const TargetFolder::Slot &slot = folder.slotList[size_t(*slotNumber - 1)];
        if (slot.target < 0 || slot.source >= 0)
            continue;
        RowCheck &row = check.rows[slot.target];
        if (row.status == RowStatus::Ready)
            row.status = RowStatus::Exists;
    }
}

} // namespace

int PreviewCheck::problems() const
{
    int n = 0;
    for (int k = 0; k < kRowStatusCount; ++k)
        if (isProblem(RowStatus(k)))
            n += counts[size_t(k)];
    return n;
}

QString targetFolder(const RenameItem &item, BatchMode mode, const QString &destination)
{
    if (mode == BatchMode::RenameInPlace)
        return withoutTrailingSlash(absolutePath(item.folder()));
    return withoutTrailingSlash(absolutePath(destination));
}

namespace {

// The passes of one check. The first reads each item's strings once and
// keeps what the others need (hashes, sizes, folders), so the later passes
// walk small arrays instead of 100,000 scattered strings.
class PreviewChecker {
public:
    PreviewChecker(const RenameItemList &items, const OptionPanel &options, const CompanionRows *groups)
        : m_items(items), m_groups(groups), m_mode(options.batchMode), m_conflict(options.conflict),
          m_destination(trimControl(options.destination)), m_moving(m_mode != BatchMode::CopyToFolder),
          m_count(items.count()), m_rows(size_t(m_count))
    {
        m_check.rows.reserve(m_count); // exactly: resize alone rounds the room up
        m_check.rows.resize(m_count);
        m_rowChecks = m_check.rows.data(); // detached once, not at every row
        m_folders.expectNames(m_count);
    }

    PreviewCheck run(ExistenceTest existence)
    {
        readRows();
        if (m_groups)
            spreadUnusable();
        placeTargets();
        if (m_moving)
            freeMovedSources();
        findTargetsToTest(existence);
        // Where names compare as they are, the listing answers alone: the
        // table of targets goes before the listing is read, so the two are
        // never held at once (some 40 MB each at a million rows).
        m_folders.forEach([](TargetFolder &folder) {
            if (!folder.folds) {
                folder.names = NameTable();
                std::vector<TargetFolder::Slot>().swap(folder.slotList);
            }
        });
        if (existence == ExistenceTest::Yes)
            m_folders.forEach([this](TargetFolder &folder) {
                testExistence(folder, m_check, m_items, [this](int row) { return m_rows[size_t(row)].targetHash; });
            });
        findNormalFormTwins(existence);
        if (existence == ExistenceTest::Yes) {
            resolve();
        } else {
            for (RowCheck &row : m_check.rows)
                row.action = plainAction(row.status);
        }
        countRows(m_check);
        return std::move(m_check);
    }

private:
    // Sixteen bytes a row: a million rows cost 16 MB here.
    struct Row {
        quint64 targetHash = 0;
        quint32 folder = 0; // where the target lands, 1 + its index in m_targetFolders; 0 for an empty name
        int slot = -1;      // in the folder's slot list, once placed
    };
    // A run of rows from one current folder, keyed as target folders are.
    struct SourceRun {
        int firstRow;
        const QString *key;
    };

    TargetFolder *folderOf(const Row &r) const { return r.folder ? m_targetFolders[r.folder - 1] : nullptr; }

    // Empty, unchanged and too long rows; each row's folders and hashes.
    void readRows()
    {
        QString lastSourceFolder, lastTargetFolder;
        TargetFolder *targetFolder = nullptr; // of the current run of rows from one folder, looked up once
        const QString *sourceKey = nullptr;
        bool sameFolder = false;
        for (int i = 0; i < m_count; ++i) {
            const RenameItem &item = m_items.at(i);
            RowCheck &row = m_rowChecks[i];
            Row &r = m_rows[size_t(i)];
            const QString &sourceName = item.fileName();
            if (!sourceKey || !isSameText(item.folder(), lastSourceFolder)) {
                lastSourceFolder = item.folder();
                sourceKey = &m_sourceKeys.emplace_back(withoutTrailingSlash(absolutePath(lastSourceFolder)));
                m_sourceRuns.push_back(SourceRun{i, sourceKey});
                lastTargetFolder =
                    m_mode == BatchMode::RenameInPlace ? *sourceKey : withoutTrailingSlash(absolutePath(m_destination));
                sameFolder = *sourceKey == lastTargetFolder;
                targetFolder = nullptr;
            }
            if (item.newName.isEmpty()) {
                row.status = item.nameFault == RenameItem::kNameFine ? RowStatus::NotBuilt : RowStatus::Empty;
            } else {
                if (!targetFolder) {
                    targetFolder = &m_folders.at(lastTargetFolder, sourceName);
                    if (targetFolder->number == 0) {
                        m_targetFolders.push_back(targetFolder);
                        targetFolder->number = quint32(m_targetFolders.size());
                    }
                }
                r.folder = targetFolder->number;
                row.status = sameFolder && sourceName == item.newName ? RowStatus::Unchanged : RowStatus::Ready;
                qsizetype bytes = 0;
                r.targetHash = NameTable::hashOf(item.newName, &bytes);
                if (bytes != item.newName.size())
                    m_beyondAscii.push_back(i);
                if (isTooLong(bytes, targetFolder->encoded.size(), targetFolder->limits))
                    row.status = RowStatus::TooLong;
                else if (item.nameFault == RenameItem::kEmptyStem)
                    row.status = RowStatus::Empty;
                else if (item.nameFault != RenameItem::kNameFine) {
                    row.status = RowStatus::NoValue;
                    row.missing = item.nameFault;
                }
            }
        }
    }

    // Each target into its folder's table; a second row at a target is a duplicate.
    void placeTargets()
    {
        constexpr int kAhead = 16; // rows mostly share their folder: ask for its slots early
        for (int i = 0; i < m_count; ++i) {
            if (i + kAhead < m_count && m_rows[size_t(i + kAhead)].folder)
                folderOf(m_rows[size_t(i + kAhead)])->names.prefetch(m_rows[size_t(i + kAhead)].targetHash);
            Row &r = m_rows[size_t(i)];
            if (isUnusable(m_rowChecks[i].status))
                continue;
            const QString &name = m_items.at(i).newName;
            TargetFolder &folder = *folderOf(r);
            int &slotNumber = folder.folds ? folder.names.valueFor(folder.names.keep(name.toCaseFolded()))
                                           : folder.names.valueFor(name, r.targetHash);
            if (slotNumber == 0) {
                folder.slotList.emplace_back();
                slotNumber = int(folder.slotList.size());
            }
            r.slot = slotNumber - 1;
            folder.notePlaced(name.size());
            markDuplicate(i, folder.slotList[size_t(r.slot)]);
        }
    }

    void markDuplicate(int i, TargetFolder::Slot &slot)
    {
        if (slot.target < 0) {
            slot.target = i;
            return;
        }
        RowCheck &row = m_rowChecks[i];
        RowCheck &first = m_rowChecks[slot.target];
        // A row that keeps its name stays what it is; the other row names it.
        if (first.status != RowStatus::Unchanged) {
            first.status = RowStatus::Duplicate;
            if (first.otherRow < 0)
                first.otherRow = i;
        }
        if (row.status != RowStatus::Unchanged) {
            row.status = RowStatus::Duplicate;
            row.otherRow = slot.target;
        }
    }

    // Sources that move away free their names for other rows (swaps, chains).
    void freeMovedSources()
    {
        size_t run = 0;
        TargetFolder *lastFolder = nullptr;
        for (int i = 0; i < m_count; ++i) {
            if (run < m_sourceRuns.size() && m_sourceRuns[run].firstRow == i)
                lastFolder = m_folders.find(*m_sourceRuns[run++].key);
            const Row &r = m_rows[size_t(i)];
            // A row that keeps its name, or whose name cannot be used, leaves its file where it is.
            if (m_rowChecks[i].status == RowStatus::Unchanged || isUnusable(m_rowChecks[i].status))
                continue;
            TargetFolder *folder = m_mode == BatchMode::RenameInPlace && r.folder ? folderOf(r) : lastFolder;
            if (!folder)
                continue;
            const QStringView name(m_items.at(i).fileName());
            if (!folder->mayHoldLength(name.size()))
                continue; // most current names are no target: their length says so before any hashing
            const int *slotNumber =
                folder->folds ? folder->names.find(name.toString().toCaseFolded()) : folder->names.find(name);
            if (slotNumber)
                folder->slotList[size_t(*slotNumber - 1)].source = i;
        }
    }

    // Targets that no row accounts for: is a file of that name there?
    void findTargetsToTest(ExistenceTest existence)
    {
        for (int i = 0; i < m_count; ++i) {
            const Row &r = m_rows[size_t(i)];
            RowCheck &row = m_rowChecks[i];
            if (row.status == RowStatus::Duplicate && row.otherRow > i) {
                // The first row of a name several rows get: it keeps the name where that is free.
                const int source = folderOf(r)->slotList[size_t(r.slot)].source;
                m_holders.insert(i, source != i ? source : -1);
                continue;
            }
            if (row.status != RowStatus::Ready)
                continue;
            // Another row's file, which moves away first, or the row's own
            // file under another spelling (a case-only rename).
            TargetFolder *folder = folderOf(r);
            if (const int source = folder->slotList[size_t(r.slot)].source; source >= 0) {
                row.otherRow = source != i ? source : -1; // the row whose file must go first
                continue;
            }
            if (existence != ExistenceTest::Yes)
                continue;
            if (folder->toTest.empty()) // at most one row a target: no growing by doubling
                folder->toTest.reserve(folder->slotList.size());
            folder->toTest.push_back(i);
        }
    }

    // Names that differ only in their normal form ("Café" composed, and "Cafe"
    // with a combining accent) look the same and become one on file systems
    // that normalize: a second row at such a name is a duplicate, and a file
    // outside the batch under the other form is taken. Only names beyond
    // ASCII can have a twin, so an ASCII batch costs one scan of its names.
    void findNormalFormTwins(ExistenceTest existence)
    {
        auto beyondAscii = [](QStringView name) {
            return std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() >= 0x80; });
        };
        QHash<QPair<quint32, QString>, int> firsts; // (target folder, composed name) -> first row
        for (const int i : m_beyondAscii) {
            RowCheck &row = m_rowChecks[i];
            if (row.status != RowStatus::Ready && row.status != RowStatus::Unchanged)
                continue;
            const QPair<quint32, QString> key{m_rows[size_t(i)].folder, composed(m_items.at(i).newName)};
            const auto first = firsts.constFind(key);
            if (first == firsts.constEnd()) {
                firsts.insert(key, i);
                continue;
            }
            RowCheck &firstRow = m_rowChecks[*first];
            if (firstRow.status == RowStatus::Ready) {
                firstRow.status = RowStatus::Duplicate;
                firstRow.otherRow = i;
                m_holders.insert(*first, -1); // it keeps the name where nothing stands there
            }
            if (row.status == RowStatus::Ready) {
                row.status = RowStatus::Duplicate;
                row.otherRow = *first;
            }
        }
        if (existence != ExistenceTest::Yes || firsts.isEmpty())
            return;
        QSet<quint32> folders;
        for (auto it = firsts.cbegin(); it != firsts.cend(); ++it)
            folders.insert(it.key().first);
        for (const quint32 number : folders) {
            const TargetFolder *folder = m_targetFolders[number - 1];
            const std::shared_ptr<const FolderNames> listing = FolderNames::read(folder->encoded);
            if (!listing)
                continue;
            for (size_t e = 0; e < listing->count(); ++e) {
                const QString entry = decodeFileName(QByteArrayView(listing->name(e), listing->size(e)));
                if (!beyondAscii(entry))
                    continue;
                const auto found = firsts.constFind({number, composed(entry)});
                if (found == firsts.constEnd())
                    continue;
                const int i = *found;
                const RenameItem &item = m_items.at(i);
                // The exact name is the existence test's; the row's own file is
                // no clash (a rename into the other form).
                if (entry == item.newName || (m_mode == BatchMode::RenameInPlace && entry == item.fileName()))
                    continue;
                if (m_rowChecks[i].status == RowStatus::Ready && !isMovingSource(number, entry))
                    m_rowChecks[i].status = RowStatus::Exists;
            }
        }
    }

    // Whether the entry of the target folder is the file of a row that moves away.
    bool isMovingSource(quint32 folderNumber, const QString &entry) const
    {
        if (m_mode != BatchMode::RenameInPlace)
            return false;
        for (int i = 0; i < m_count; ++i)
            if (m_rows[size_t(i)].folder == folderNumber && m_items.at(i).fileName() == entry
                && m_rowChecks[i].status != RowStatus::Unchanged)
                return true;
        return false;
    }

    // What the batch will do with each row, as it will do it.
    void resolve()
    {
        bool clashes = false;
        bool staying = false; // some row's file stays at its name
        for (int i = 0; i < m_count; ++i) {
            RowCheck &row = m_rowChecks[i];
            switch (row.status) {
            case RowStatus::Ready:
            case RowStatus::Unchanged:
                row.action = RowAction::Lands;
                break;
            case RowStatus::Exists:
                clash(i, true);
                clashes = true;
                break;
            case RowStatus::Duplicate:
                if (const auto holder = m_holders.constFind(i); holder != m_holders.cend()) {
                    const bool taken =
                        holder.value() < 0 && entryAt(*folderOf(m_rows[size_t(i)]), m_items.at(i).newName);
                    if (taken)
                        clash(i, true);
                    else
                        row.action = RowAction::Lands;
                } else {
                    clash(i, false);
                }
                clashes = true;
                break;
            default:
                row.action = RowAction::LeftOut;
                staying = true;
                break;
            }
        }
        if (m_groups && unifyGroups())
            clashes = true;
        if (!clashes && !staying)
            return; // every row lands where the check placed it
        // A row whose file stays (left out, skipped) keeps its name taken: a
        // row waiting for it to move away clashes after all. Numbered names
        // can be too long, which leaves another file where it is: until settled.
        for (bool changed = true; changed;) {
            changed = false;
            for (int i = 0; i < m_count; ++i) {
                RowCheck &row = m_rowChecks[i];
                if (row.action != RowAction::Lands || row.status == RowStatus::Unchanged)
                    continue;
                const int source = row.status == RowStatus::Ready ? row.otherRow : m_holders.value(i, -1);
                if (source < 0 || !staysPut(source))
                    continue;
                if (row.status == RowStatus::Ready) {
                    row.status = RowStatus::Duplicate;
                    row.otherRow = source;
                }
                clash(i, false);
                changed = clashes = true;
            }
            if (m_groups && unifyGroups())
                changed = clashes = true;
            if (clashes && numberRows())
                changed = true;
        }
    }

    // A file and its companions go or stay together: the first name of the
    // group that cannot be used leaves them all.
    void spreadUnusable()
    {
        for (int row = 0; row < m_groups->rowCount(); ++row) {
            const int first = m_groups->fileOf(row);
            const int end = m_groups->end(row);
            for (int i = first; end - first > 1 && i < end; ++i) {
                if (!isUnusable(m_rowChecks[i].status))
                    continue;
                const RowCheck bad = m_rowChecks[i];
                for (int k = first; k < end; ++k) {
                    m_rowChecks[k].status = bad.status;
                    m_rowChecks[k].missing = bad.missing;
                }
                break;
            }
        }
    }

    // The strongest answer to a clash in a group is the group's: left out,
    // else skipped, else numbered (all by one number); else each lands (or
    // overwrites). True when a row's action changed.
    bool unifyGroups()
    {
        auto rank = [](RowAction action) {
            switch (action) {
            case RowAction::LeftOut:
                return 3;
            case RowAction::Skipped:
                return 2;
            case RowAction::Numbered:
                return 1;
            default:
                return 0;
            }
        };
        bool changed = false;
        for (int row = 0; row < m_groups->rowCount(); ++row) {
            const int first = m_groups->fileOf(row);
            const int end = m_groups->end(row);
            if (end - first < 2)
                continue;
            int strongest = first;
            for (int i = first + 1; i < end; ++i)
                if (rank(m_rowChecks[i].action) > rank(m_rowChecks[strongest].action))
                    strongest = i;
            const RowCheck top = m_rowChecks[strongest];
            if (rank(top.action) == 0)
                continue;
            for (int i = first; i < end; ++i) {
                RowCheck &member = m_rowChecks[i];
                if (rank(member.action) == rank(top.action))
                    continue;
                member.action = top.action;
                if (top.action == RowAction::LeftOut) {
                    member.status = top.status;
                    member.missing = top.missing;
                }
                m_check.numbered.remove(i);
                changed = true;
            }
        }
        return changed;
    }

    // One number for a row's file and its companions, the first n at which
    // every one of their names is free. True when a name came out too long
    // (the group is left out).
    bool numberGroup(int groupRow)
    {
        const int first = m_groups->fileOf(groupRow);
        const int end = m_groups->end(groupRow);
        const RenameItem &item = m_items.at(first);
        const TargetFolder &folder = *folderOf(m_rows[size_t(first)]);
        QSet<QString> &taken = takenNames(folder);
        const qsizetype dot = item.newName.lastIndexOf(u'.');
        const QStringView base = dot >= 0 ? QStringView(item.newName).first(dot) : QStringView(item.newName);
        const QStringView ext = dot >= 0 ? QStringView(item.newName).sliced(dot) : QStringView();
        QStringList names(end - first);
        for (qint64 n = 1;; ++n) {
            names[0] = base.toString() + QStringLiteral(" (") + QString::number(n) + u')';
            names[0] += ext;
            for (int i = first + 1; i < end; ++i)
                names[i - first] = m_groups->nameFor(i, names[0]);
            if (std::none_of(names.cbegin(), names.cend(), [&](const QString &name) {
                    return taken.contains(nameKey(folder, name)) || entryAt(folder, name);
                }))
                break;
        }
        bool tooLong = false;
        for (int i = first; i < end; ++i) {
            const QString &name = names[i - first];
            taken.insert(nameKey(folder, name));
            m_check.numbered.insert(i, name);
            tooLong = tooLong || isTooLong(NameTable::utf8SizeOf(name), folder.encoded.size(), folder.limits);
        }
        if (!tooLong)
            return false;
        for (int i = first; i < end; ++i) {
            m_rowChecks[i].status = RowStatus::TooLong;
            m_rowChecks[i].action = RowAction::LeftOut;
        }
        return true;
    }

    bool staysPut(int row) const
    {
        const RowAction action = m_rowChecks[row].action;
        return action == RowAction::Skipped || action == RowAction::LeftOut;
    }

    // The conflict mode's answer; outside: what stands there is no file of the batch.
    void clash(int i, bool outside)
    {
        RowCheck &row = m_rowChecks[i];
        switch (m_conflict) {
        case ConflictMode::Skip:
            row.action = RowAction::Skipped;
            break;
        case ConflictMode::Overwrite:
            // The batch never replaces a folder nor a file of its own: those are numbered.
            row.action = outside && !m_items.at(i).isFolder && !holdsBatchFileOrFolder(i) ? RowAction::Overwrites
                                                                                          : RowAction::Numbered;
            break;
        default:
            row.action = RowAction::Numbered;
            break;
        }
    }

    bool entryAt(const TargetFolder &folder, const QString &name, struct stat *found = nullptr) const
    {
        struct stat st;
        const QByteArray path = folder.encoded + (folder.encoded.endsWith('/') ? "" : "/") + encodeFileName(name);
        return ::lstat(path.constData(), found ? found : &st) == 0;
    }

    // A copy finds its sources at their names, and a folder is never replaced.
    bool holdsBatchFileOrFolder(int i)
    {
        const TargetFolder &folder = *folderOf(m_rows[size_t(i)]);
        struct stat st;
        if (entryAt(folder, m_items.at(i).newName, &st) && S_ISDIR(st.st_mode))
            return true;
        return sourceNames(folder).contains(nameKey(folder, m_items.at(i).newName));
    }

    // The names of the batch's own files in a folder now.
    QSet<QString> &sourceNames(const TargetFolder &folder)
    {
        auto it = m_sources.find(&folder);
        if (it != m_sources.end())
            return it.value();
        QSet<QString> &names = m_sources[&folder];
        const QString path = decodeFileName(folder.encoded);
        for (size_t k = 0; k < m_sourceRuns.size(); ++k) {
            if (*m_sourceRuns[k].key != path)
                continue;
            const int end = k + 1 < m_sourceRuns.size() ? m_sourceRuns[k + 1].firstRow : m_count;
            for (int i = m_sourceRuns[k].firstRow; i < end; ++i)
                names.insert(nameKey(folder, m_items.at(i).fileName()));
        }
        return names;
    }

    static QString nameKey(const TargetFolder &folder, const QString &name)
    {
        return folder.folds ? name.toCaseFolded() : name;
    }

    // The names in a folder that a numbered name must not take: every target
    // of the batch there, and every file of the batch there now.
    QSet<QString> &takenNames(const TargetFolder &folder)
    {
        auto it = m_taken.find(&folder);
        if (it != m_taken.end())
            return it.value();
        QSet<QString> &names = m_taken[&folder];
        for (int i = 0; i < m_count; ++i) {
            if (folderOf(m_rows[size_t(i)]) == &folder)
                names.insert(nameKey(folder, m_items.at(i).newName));
        }
        names.unite(sourceNames(folder));
        return names;
    }

    // Gives each row to be numbered its name, in list order, as " (n)" before
    // the extension at the first n free in the batch and on disk. True when a
    // name came out too long (that row is left out).
    bool numberRows()
    {
        bool leftOut = false;
        for (int i = 0; i < m_count; ++i) {
            RowCheck &row = m_rowChecks[i];
            if (row.action != RowAction::Numbered || m_check.numbered.contains(i))
                continue;
            if (m_groups && m_groups->groupSize(i) > 1) {
                leftOut = numberGroup(m_groups->rowOf(i)) || leftOut;
                continue;
            }
            const RenameItem &item = m_items.at(i);
            const TargetFolder &folder = *folderOf(m_rows[size_t(i)]);
            QSet<QString> &taken = takenNames(folder);
            const qsizetype dot = item.isFolder ? -1 : item.newName.lastIndexOf(u'.');
            const QStringView base = dot >= 0 ? QStringView(item.newName).first(dot) : QStringView(item.newName);
            const QStringView ext = dot >= 0 ? QStringView(item.newName).sliced(dot) : QStringView();
            QString candidate;
            for (qint64 n = 1;; ++n) {
                candidate = base.toString() + QStringLiteral(" (") + QString::number(n) + u')';
                candidate += ext;
                if (!taken.contains(nameKey(folder, candidate)) && !entryAt(folder, candidate))
                    break;
            }
            taken.insert(nameKey(folder, candidate));
            m_check.numbered.insert(i, candidate);
            if (isTooLong(encodedFileNameSize(candidate), folder.encoded.size(), folder.limits)) {
                row.status = RowStatus::TooLong;
                row.action = RowAction::LeftOut;
                leftOut = true;
            }
        }
        return leftOut;
    }

    const RenameItemList &m_items;
    const CompanionRows *m_groups; // null: every row is a file alone
    const BatchMode m_mode;
    const ConflictMode m_conflict;
    const QString m_destination;
    const bool m_moving;
    const int m_count;
    std::vector<Row> m_rows;
    std::vector<int> m_beyondAscii;   // rows whose new name is more than ASCII: only they have normal-form twins
    std::deque<QString> m_sourceKeys; // one per run of rows from one folder
    std::vector<SourceRun> m_sourceRuns;
    std::vector<TargetFolder *> m_targetFolders;
    FolderTable m_folders;
    PreviewCheck m_check;
    RowCheck *m_rowChecks = nullptr;
    QHash<int, int> m_holders; // the first row of each shared name -> the row whose file has it now, or -1
    QHash<const TargetFolder *, QSet<QString>> m_taken, m_sources;
};

} // namespace

namespace {

// The check of a row's files as one row of the list: the row's own, or when
// that is fine the first problem of a companion, which the row must answer for.
PreviewCheck foldCompanions(const CompanionRows &rows, const PreviewCheck &files)
{
    PreviewCheck check;
    const int count = rows.rowCount();
    check.rows.resize(count);
    auto rowOfOther = [&rows](int other) { return other >= 0 ? rows.rowOf(other) : -1; };
    for (int row = 0; row < count; ++row) {
        const int first = rows.fileOf(row);
        RowCheck folded = files.rows.at(first);
        folded.otherRow = rowOfOther(folded.otherRow);
        for (int i = first + 1; !isProblem(folded.status) && i < rows.end(row); ++i) {
            const RowCheck &companion = files.rows.at(i);
            if (isProblem(companion.status)) {
                folded.status = companion.status;
                folded.missing = companion.missing;
                folded.otherRow = rowOfOther(companion.otherRow);
            }
        }
        // A companion that replaces the file at its new name makes its row one that overwrites.
        for (int i = first + 1; folded.action == RowAction::Lands && i < rows.end(row); ++i)
            if (files.rows.at(i).action == RowAction::Overwrites)
                folded.action = RowAction::Overwrites;
        if (folded.otherRow == row)
            folded.otherRow = -1;
        folded.companions = quint8(std::min(rows.end(row) - first - 1, 255));
        check.rows[row] = folded;
        if (const auto numbered = files.numbered.constFind(first); numbered != files.numbered.cend())
            check.numbered.insert(row, *numbered);
    }
    countRows(check);
    return check;
}

} // namespace

namespace {

// The rows checked as the batch will meet them: a file the user left out
// keeps its name. In place that name is its target, so it stays taken for the
// others; copied or moved elsewhere it takes no name there at all.
PreviewCheck checkFiles(const RenameItemList &items, const OptionPanel &options, const CompanionRows *groups,
                        ExistenceTest existence)
{
    const auto &all = items.items();
    if (std::none_of(all.cbegin(), all.cend(), [](const RenameItem &item) { return item.leftOut; }))
        return PreviewChecker(items, options, groups).run(existence);
    RenameItemList kept = items;
    const bool inPlace = options.batchMode == BatchMode::RenameInPlace;
    for (int i = 0; i < kept.count(); ++i)
        if (items.at(i).leftOut)
            kept.setNewName(i, inPlace ? items.at(i).fileName() : QString());
    PreviewCheck check = PreviewChecker(kept, options, groups).run(existence);
    for (int i = 0; i < check.rows.size(); ++i) {
        if (!items.at(i).leftOut)
            continue;
        RowCheck &row = check.rows[i];
        row = RowCheck();
        row.status = RowStatus::LeftOutByUser;
        row.action = RowAction::LeftOut;
        check.numbered.remove(i);
    }
    countRows(check);
    return check;
}

} // namespace

PreviewCheck checkPreview(const RenameItemList &items, const OptionPanel &options, ExistenceTest existence)
{
    if (options.companions && carriesCompanions(items)) {
        const CompanionRows rows(items);
        return foldCompanions(rows, checkFiles(rows.items(), options, &rows, existence));
    }
    return checkFiles(items, options, nullptr, existence);
}

PreviewCheck checkPreview(const CompanionRows &rows, const OptionPanel &options)
{
    return checkFiles(rows.items(), options, &rows, ExistenceTest::Yes);
}

namespace {

QString statusText(const RowCheck &check, const RenameItemList *items)
{
    switch (check.status) {
    case RowStatus::Ready:
        return QCoreApplication::translate("Batch", "Ready");
    case RowStatus::Unchanged:
        return QCoreApplication::translate("Batch", "Unchanged");
    case RowStatus::Duplicate:
        if (items && check.otherRow >= 0 && check.otherRow < items->count())
            return QCoreApplication::translate("Batch", "Same new name as %1")
                .arg(items->at(check.otherRow).fileName());
        return QCoreApplication::translate("Batch", "Same new name as row %1").arg(check.otherRow + 1);
    case RowStatus::Exists:
        return QCoreApplication::translate("Batch", "A file of this name is already there");
    case RowStatus::TooLong:
        return QCoreApplication::translate("Batch", "Name too long for the file system");
    case RowStatus::Empty:
        return QCoreApplication::translate("Batch", "Empty name");
    case RowStatus::NoValue: {
        const QString keyword = metadataKeywordOf(check.missing);
        if (keyword == u"{taken}")
            return QCoreApplication::translate("Batch", "No date taken");
        return QCoreApplication::translate("Batch", "No value for %1").arg(keyword);
    }
    case RowStatus::NotBuilt:
        return QCoreApplication::translate("Batch", "No preview yet");
    case RowStatus::LeftOutByUser:
        return QCoreApplication::translate("Batch", "Left out by you");
    }
    return QString();
}

} // namespace

namespace {

// "+ 2 companion files"; English has no catalogue, so its plural is chosen here.
QString companionCountText(int n)
{
    QString text = QCoreApplication::translate("Batch", "+ %n companion file(s)", nullptr, n);
    return text.replace(QStringLiteral("file(s)"), n == 1 ? QStringLiteral("file") : QStringLiteral("files"));
}

QString rowActionText(const PreviewCheck &check, int row, const RenameItemList *items);

} // namespace

QString rowStatusText(const PreviewCheck &check, int row, const RenameItemList *items)
{
    const RowCheck &rowCheck = check.rows.at(row);
    const QString text = rowActionText(check, row, items);
    const bool moves = (rowCheck.action == RowAction::Lands && rowCheck.status != RowStatus::Unchanged)
        || rowCheck.action == RowAction::Numbered || rowCheck.action == RowAction::Overwrites;
    if (rowCheck.companions == 0 || !moves)
        return text;
    return text + u' ' + companionCountText(rowCheck.companions);
}

namespace {

QString rowActionText(const PreviewCheck &check, int row, const RenameItemList *items)
{
    const RowCheck &rowCheck = check.rows.at(row);
    const QString status = statusText(rowCheck, items);
    switch (rowCheck.action) {
    case RowAction::Lands:
        if (rowCheck.status == RowStatus::Duplicate && items && rowCheck.otherRow >= 0
            && rowCheck.otherRow < items->count())
            return QCoreApplication::translate("Batch", "Ready (%1 has the same new name)")
                .arg(items->at(rowCheck.otherRow).fileName());
        if (rowCheck.status == RowStatus::Duplicate)
            return QCoreApplication::translate("Batch", "Ready (row %1 has the same new name)")
                .arg(rowCheck.otherRow + 1);
        return status;
    case RowAction::Numbered:
        return QCoreApplication::translate("Batch", "Will be named %1 (%2)").arg(check.numberedName(row), status);
    case RowAction::Skipped:
        return QCoreApplication::translate("Batch", "Skipped: %1").arg(status);
    case RowAction::Overwrites:
        return QCoreApplication::translate("Batch", "Overwrites the file there");
    case RowAction::LeftOut:
        if (rowCheck.status == RowStatus::NotBuilt || rowCheck.status == RowStatus::LeftOutByUser)
            return status;
        return QCoreApplication::translate("Batch", "Left out: %1").arg(status);
    }
    return status;
}

} // namespace

namespace {

// The kinds of unusable name with their counts: "2 empty, 1 without a value".
QStringList unusableCounts(const PreviewCheck &check)
{
    QStringList parts;
    if (const int n = check.count(RowStatus::Empty))
        parts.append(QCoreApplication::translate("Batch", "%n empty", nullptr, n));
    if (const int n = check.count(RowStatus::NoValue))
        parts.append(QCoreApplication::translate("Batch", "%n without a value", nullptr, n));
    if (const int n = check.count(RowStatus::TooLong))
        parts.append(QCoreApplication::translate("Batch", "%n too long", nullptr, n));
    if (const int n = check.count(RowStatus::NotBuilt))
        parts.append(QCoreApplication::translate("Batch", "%n not built", nullptr, n));
    return parts;
}

} // namespace

QString rowStatusCountText(const PreviewCheck &check)
{
    QStringList parts;
    if (const int n = check.count(RowAction::Numbered))
        parts.append(QCoreApplication::translate("Batch", "%n numbered", nullptr, n));
    if (const int n = check.count(RowAction::Overwrites))
        parts.append(QCoreApplication::translate("Batch", "%n overwrite(s)", nullptr, n));
    if (const int n = check.count(RowAction::Skipped))
        parts.append(QCoreApplication::translate("Batch", "%n skipped", nullptr, n));
    parts.append(unusableCounts(check));
    if (const int n = check.count(RowStatus::LeftOutByUser))
        parts.append(QCoreApplication::translate("Batch", "%n left out by you", nullptr, n));
    if (const int n = check.count(RowStatus::Unchanged))
        parts.append(QCoreApplication::translate("Batch", "%n unchanged", nullptr, n));
    if (const int n = check.count(RowAction::Lands) - check.count(RowStatus::Unchanged))
        parts.append(QCoreApplication::translate("Batch", "%n ready", nullptr, n));
    return parts.join(QStringLiteral(", "));
}

QString finalName(const RenameItemList &items, const PreviewCheck &check, int row)
{
    const RenameItem &item = items.at(row);
    if (row >= check.rows.size())
        return item.newName;
    switch (check.rows.at(row).action) {
    case RowAction::Numbered:
        return check.numberedName(row);
    case RowAction::Skipped:
    case RowAction::LeftOut:
        return item.fileName();
    default:
        return item.newName;
    }
}

QList<QPair<QString, QString>> companionFinalNames(const RenameItemList &items, const PreviewCheck &check, int row)
{
    QList<QPair<QString, QString>> names;
    const RenameItem &item = items.at(row);
    if (row >= check.rows.size() || check.rows.at(row).companions == 0)
        return names;
    const QString mainName = finalName(items, check, row);
    const RowAction action = check.rows.at(row).action;
    const bool stays = action == RowAction::Skipped || action == RowAction::LeftOut;
    for (const QStringView suffix : companionSuffixes(item)) {
        const QString name = companionFileName(item, suffix);
        names.append({item.folder() + name, stays ? name : companionNewName(item, suffix, mainName)});
    }
    return names;
}

QString batchStartRefusal(const RenameItemList &items, const OptionPanel &options)
{
    if (options.batchMode == BatchMode::RenameInPlace)
        return QString();
    if (items.hasFolders()) {
        int folders = 0;
        for (const RenameItem &item : items.items())
            folders += item.isFolder ? 1 : 0;
        return batchText::foldersOnlyInPlace(folders);
    }
    const QString destination = destinationFolder(options.destination, QDir::homePath());
    if (destination.isEmpty())
        return batchText::selectDestination();
    // A relative folder would land below whatever folder the program started in.
    if (!destination.startsWith(u'/'))
        return batchText::relativeDestination(destination);
    return QString();
}

QStringList unusableRowLines(const RenameItemList &items, const PreviewCheck &check)
{
    QStringList lines;
    for (int i = 0; i < check.rows.size(); ++i) {
        if (isUnusable(check.rows.at(i).status))
            lines.append(items.at(i).originalPath() + QStringLiteral(": ") + statusText(check.rows.at(i), nullptr));
    }
    return lines;
}

QString unusableRowsText(const RenameItemList &items, const PreviewCheck &check, bool nothingRenamed,
                         const CompanionRows *groups)
{
    QStringList lines;
    int total = 0;
    for (int i = 0; i < check.rows.size(); ++i) {
        const RowCheck &row = check.rows.at(i);
        if (!isUnusable(row.status) || (groups && groups->isCompanion(i)))
            continue;
        ++total;
        if (lines.size() == kRowsNamed)
            continue;
        const int number = (groups ? groups->rowOf(i) : i) + 1;
        QString line = QCoreApplication::translate("Batch", "row %1: %2: %3")
                           .arg(QString::number(number), items.at(i).originalPath(), statusText(row, nullptr));
        if (row.status == RowStatus::TooLong) {
            // The longest name of the row's files is the one that does not fit.
            qsizetype bytes = 0;
            for (int k = i; k < (groups ? groups->end(groups->rowOf(i)) : i + 1); ++k)
                bytes = std::max(bytes, encodedFileNameSize(check.numbered.value(k, items.at(k).newName)));
            line += QCoreApplication::translate("Batch", " (%1 bytes)").arg(bytes);
        }
        lines.append(line);
    }
    if (total > lines.size())
        lines.append(QCoreApplication::translate("Batch", "... and %n more", nullptr, total - int(lines.size())));
    const QString head = nothingRenamed
        ? QCoreApplication::translate("Batch", "%n new name(s) cannot be used; nothing was renamed:", nullptr, total)
        : QCoreApplication::translate(
            "Batch", "%n file(s) were left out because their new name cannot be used:", nullptr, total);
    return head + u'\n' + lines.join(u'\n');
}

QString batchConfirmationText(const PreviewCheck &check, const OptionPanel &options)
{
    QString text = QCoreApplication::translate("Batch", "Proceed to rename files as shown in the preview?");
    const int changed = check.count(RowAction::Lands) - check.count(RowStatus::Unchanged)
        + check.count(RowAction::Numbered) + check.count(RowAction::Overwrites);
    QStringList lines;
    switch (options.batchMode) {
    case BatchMode::RenameInPlace:
        lines.append(QCoreApplication::translate("Batch", "%n file(s) will be renamed.", nullptr, changed));
        break;
    case BatchMode::CopyToFolder:
        lines.append(QCoreApplication::translate("Batch", "%n file(s) will be copied.", nullptr, changed));
        break;
    case BatchMode::MoveToFolder:
        lines.append(QCoreApplication::translate("Batch", "%n file(s) will be moved.", nullptr, changed));
        break;
    }
    if (const int n = check.count(RowAction::Numbered))
        lines.append(
            QCoreApplication::translate("Batch", "%n of them get a number, their name being taken.", nullptr, n));
    if (const int n = check.count(RowAction::Overwrites))
        lines.append(QCoreApplication::translate("Batch", "%n of them replace the file of that name.", nullptr, n));
    if (const int n = check.count(RowStatus::Unchanged))
        lines.append(QCoreApplication::translate("Batch", "%n file(s) keep their name.", nullptr, n));
    if (const int n = check.count(RowAction::Skipped))
        lines.append(
            QCoreApplication::translate("Batch", "%n file(s) are skipped, their name being taken.", nullptr, n));
    if (const int n = check.unusableLeftOut())
        lines.append(QCoreApplication::translate("Batch", "%n file(s) are left out: %1.", nullptr, n)
                         .arg(unusableCounts(check).join(QStringLiteral(", "))));
    if (const int n = check.count(RowStatus::LeftOutByUser))
        lines.append(QCoreApplication::translate("Batch", "%n file(s) are left out by you.", nullptr, n));
    return text + QStringLiteral("\n\n") + lines.join(u'\n');
}

} // namespace morvane
