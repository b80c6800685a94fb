// The three tables of a batch's checks on their own, with the work each does
// in a batch of N files: the target table (NameTable: every new name in,
// then every new name and every current name looked up), the folder listing
// (FolderNames: read a folder of N files, then ask for N names of which half
// are there) and the plan of moves (planMoves over N renames in place, a
// tenth of them in chains and swaps).
//
//   bench_tables [--benchmark_filter=NameTable] [--benchmark_repetitions=5]
#include "batch/folder_names.h"
#include "batch/move_plan.h"
#include "batch/name_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <memory>

using namespace morvane;

namespace {

QString fileName(const char *stem, qsizetype i)
{
    return QString::asprintf("%s%07lld.jpg", stem, static_cast<long long>(i));
}

void nameTable(benchmark::State &state)
{
    const qsizetype n = state.range(0);
    QStringList targets, sources;
    for (qsizetype i = 0; i < n; ++i) {
        targets.append(fileName("photo-", i));
        sources.append(fileName("IMAGE_", i)); // as long as a target: no length sets it apart
    }
    for (auto _ : state) {
        NameTable table;
        table.reserve(n);
        std::vector<quint64> hashes(static_cast<size_t>(n));
        for (qsizetype i = 0; i < n; ++i)
            hashes[size_t(i)] = NameTable::hashOf(targets.at(i));
        constexpr qsizetype kAhead = 16;
        for (qsizetype i = 0; i < n; ++i) {
            if (i + kAhead < n)
                table.prefetch(hashes[size_t(i + kAhead)]);
            int &value = table.valueFor(targets.at(i), hashes[size_t(i)]);
            if (value == 0)
                value = int(i + 1);
        }
        qsizetype found = 0;
        for (qsizetype i = 0; i < n; ++i)
            found += table.find(targets.at(i), hashes[size_t(i)]) != nullptr;
        for (qsizetype i = 0; i < n; ++i)
            found += table.find(sources.at(i)) != nullptr;
        if (found != n)
            state.SkipWithError("wrong count of names found");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// One folder of N empty files on tmpfs per size, kept for the whole run.
const QByteArray &folderOf(qsizetype n)
{
    static std::map<qsizetype, std::unique_ptr<QTemporaryDir>> made;
    static std::map<qsizetype, QByteArray> paths;
    auto &dir = made[n];
    if (!dir) {
        const QString base =
            QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/morvane-bench-XXXXXX"));
        paths[n] = QFile::encodeName(dir->path());
        for (qsizetype i = 0; i < n; ++i) {
            const QByteArray path = paths[n] + '/' + fileName("IMG_", i).toUtf8();
            ::close(::open(path.constData(), O_WRONLY | O_CREAT, 0644));
        }
        ::sleep(2); // a folder changed within the last second is never kept
    }
    return paths[n];
}

void folderNamesRead(benchmark::State &state)
{
    const QByteArray &folder = folderOf(state.range(0));
    for (auto _ : state) {
        FolderNames::forgetKept();
        const std::shared_ptr<const FolderNames> names = FolderNames::read(folder);
        if (!names || names->count() < size_t(state.range(0)))
            state.SkipWithError("the folder was not read");
        benchmark::DoNotOptimize(names.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void folderNamesContains(benchmark::State &state)
{
    const qsizetype n = state.range(0);
    FolderNames::forgetKept();
    const std::shared_ptr<const FolderNames> listing = FolderNames::read(folderOf(n));
    QStringList asked;
    std::vector<quint64> hashes;
    for (qsizetype i = 0; i < n; ++i) {
        asked.append(fileName(i % 2 ? "IMG_" : "PIC_", i)); // half there, half not
        hashes.push_back(NameTable::hashOf(asked.last()));
    }
    for (auto _ : state) {
        qsizetype found = 0;
        constexpr qsizetype kAhead = 16;
        for (qsizetype i = 0; i < n; ++i) {
            if (i + kAhead < n)
                listing->prefetch(hashes[size_t(i + kAhead)]);
            const QString &name = asked.at(i);
            found += listing->contains(hashes[size_t(i)], [&name](const char *bytes, qsizetype size) {
                return name.toUtf8() == QByteArrayView(bytes, size);
            });
        }
        if (found != n / 2)
            state.SkipWithError("wrong count of names found");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void planMovesInPlace(benchmark::State &state)
{
    const qsizetype n = state.range(0);
    RenameItemList items;
    const QString folder = QStringLiteral("/dev/shm/morvane-bench-plan/");
    for (qsizetype i = 0; i < n; ++i) {
        RenameItem item;
        item.setPath(folder, fileName("IMG_", i));
        // Every tenth row takes the name of the row after it: chains of ten.
        item.newName = i % 10 ? fileName("photo-", i) : fileName("IMG_", (i + 1) % n);
        items.append(std::move(item));
    }
    for (auto _ : state) {
        const QList<MoveStep> steps = planMoves(items, BatchMode::RenameInPlace, QString());
        if (steps.size() < n)
            state.SkipWithError("rows left out of the plan");
        benchmark::DoNotOptimize(steps.constData());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(nameTable)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(folderNamesRead)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(folderNamesContains)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(planMovesInPlace)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
