#include "batch/move_plan.h"

#include "batch/file_operations.h"
#include "batch/preflight.h"
#include "engine/paths.h"

#include <absl/container/flat_hash_map.h>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace morvane {

namespace {

// A path's hash: its name's XXH3 seeded with its folder's, so the rows of one
// folder hash their folder once and a path is hashed without being joined.
// The folder part ends in its "/"; the two sides of a look-up split alike.
quint64 textHash(QStringView text, quint64 seed)
{
    return XXH3_64bits_withSeed(text.utf16(), size_t(text.size()) * sizeof(char16_t), seed);
}

struct AsHashed { // the keys are hashes already
    size_t operator()(quint64 hash) const { return size_t(hash); }
};

quint64 pathHash(QStringView path)
{
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    return textHash(path.sliced(nameStart), textHash(path.first(nameStart), 0));
}

} // namespace

QList<MoveStep> planMoves(const RenameItemList &items, BatchMode mode, const QString &destination)
{
    const int count = items.count();
    QList<MoveStep> steps;
    steps.reserve(count);
    if (mode == BatchMode::CopyToFolder) {
        for (int i = 0; i < count; ++i)
            steps.append(MoveStep{i});
        return steps;
    }
    // Rows in the order they are taken: a folder's rows below it before the folder.
    QList<int> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    if (items.hasFolders()) {
        QList<int> depth(count);
        for (int i = 0; i < count; ++i)
            depth[i] = int(absolutePath(items.at(i).originalPath()).count(u'/'));
        std::stable_sort(rows.begin(), rows.end(), [&depth](int a, int b) { return depth[a] > depth[b]; });
    }
    // blocker[i]: the row whose file stands at row i's target and moves away, or -1.
    // Rows are found by a 64-bit hash of their source path in a table of row
    // numbers; a target is built as text only where its hash meets a source,
    // so the plan holds no path of its own.
    std::vector<quint64> sourceHashes(static_cast<size_t>(count)), targetHashes(static_cast<size_t>(count));
    QString lastFolder;
    quint64 lastTargetHash = 0, lastSourceHash = 0;
    auto targetOf = [&](const RenameItem &item) {
        const QString folder = targetFolder(item, mode, destination);
        return folder.endsWith(u'/') ? folder + item.newName : folder + u'/' + item.newName;
    };
    for (int i = 0; i < count; ++i) {
        const RenameItem &item = items.at(i);
        if (i == 0 || mode == BatchMode::MoveToFolder || !isSameText(item.folder(), lastFolder)) {
            lastFolder = item.folder();
            const QString target = targetFolder(item, mode, destination);
            lastTargetHash = textHash(target.endsWith(u'/') ? target : target + u'/', 0);
            lastSourceHash = textHash(lastFolder, 0);
        }
        targetHashes[size_t(i)] = textHash(item.newName, lastTargetHash);
        sourceHashes[size_t(i)] = lastFolder.startsWith(u'/') ? textHash(item.fileName(), lastSourceHash)
                                                              : pathHash(absolutePath(item.originalPath()));
    }
    // Source hash -> the first row of that hash; sameHash chains the rest (two
    // paths of one 64-bit hash are rare, but must not hide each other). A row
    // whose target is its own source moves nowhere and blocks nothing.
    absl::flat_hash_map<quint64, int, AsHashed> firstRow;
    firstRow.reserve(size_t(count));
    std::vector<int> sameHash(size_t(count), -1);
    for (int i = 0; i < count; ++i) {
        const quint64 hash = sourceHashes[size_t(i)];
        if (hash == targetHashes[size_t(i)] && targetOf(items.at(i)) == absolutePath(items.at(i).originalPath()))
            continue;
        const auto [it, added] = firstRow.try_emplace(hash, i);
        if (!added) {
            sameHash[size_t(i)] = it->second;
            it->second = i;
        }
    }
    auto sourceRowAt = [&](int i) {
        const auto it = firstRow.find(targetHashes[size_t(i)]);
        if (it == firstRow.end())
            return -1;
        const QString target = targetOf(items.at(i));
        for (int j = it->second; j >= 0; j = sameHash[size_t(j)]) {
            if (absolutePath(items.at(j).originalPath()) == target)
                return j;
        }
        return -1;
    };
    std::vector<int> blocker(size_t(count), -1);
    bool anyBlocked = false;
    for (int i = 0; i < count; ++i) {
        const int j = sourceRowAt(i);
        if (j != i && j >= 0) {
            blocker[size_t(i)] = j;
            anyBlocked = true;
        }
    }
    if (!anyBlocked) {
        for (int i : std::as_const(rows))
            steps.append(MoveStep{i});
        return steps;
    }

    enum : quint8 { Pending, OnPath, Done };
    std::vector<quint8> state(size_t(count), Pending);
    QList<int> path;
    // In place a row waits only for rows of its own folder, so a chain keeps to one depth.
    for (int i : std::as_const(rows)) {
        if (state[size_t(i)] != Pending)
            continue;
        // Follow the rows this one waits for, without recursion: chains can be long.
        path.clear();
        int current = i;
        while (current >= 0 && state[size_t(current)] == Pending) {
            state[size_t(current)] = OnPath;
            path.append(current);
            current = blocker[size_t(current)];
        }
        if (current >= 0 && state[size_t(current)] == OnPath)
            steps.append(MoveStep{current, MoveStep::Kind::Park});
        for (qsizetype k = path.size() - 1; k >= 0; --k) {
            steps.append(MoveStep{path.at(k)});
            state[size_t(path.at(k))] = Done;
        }
    }
    return steps;
}

} // namespace morvane
