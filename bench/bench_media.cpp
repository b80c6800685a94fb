// Renaming a phone's pictures and videos by the date taken: 10,000 HEIC
// files and 10,000 MP4 files to {taken:yyyymmdd_hhnnss}, Morvane's unattended
// run (real and dry) beside a floor that reads the same field with the same
// readers (the box reader and Exiv2's Exif decoder for HEIC, the box reader
// for MP4) and renames, and beside exiftool when it is installed. Every run
// is a process of its own on a fresh copy of the files on tmpfs; the medians
// are printed with their ratio to the floor.
//
//   bench_media [N] [RUNS]        defaults 10000 and 5
//   bench_media floor-heic DIR    one floor run (used by the driver)
//   bench_media floor-mp4 DIR
#include "bench/bench_support.h"
#include "metadata/heif_reader.h"
#include "metadata/movie_reader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <dirent.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace morvane;

namespace {

// Only entries that readdir marks DT_REG are taken, so ".", "..", and subfolders are left out. A
// folder that cannot be opened yields an empty list.
std::vector<std::string> filesIn(const std::string &dir)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (e->d_type == DT_REG)
                names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

// The HEIC floor reads the Exif block with the HEIF box reader, decodes it with Exiv2, and renames
// the file to its DateTimeOriginal. Collisions and the result of rename are not checked, so the
// run measures reading and renaming alone.
int floorHeic(const std::string &dir)
{
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    const Exiv2::ExifKey key("Exif.Photo.DateTimeOriginal");
    for (const std::string &name : filesIn(dir)) {
        const std::string path = dir + '/' + name;
        readers::HeifItems items;
        {
            readers::FileSource source(QString::fromStdString(path));
            items = readers::readHeifItems(source);
        }
        Exiv2::ExifData exif;
        Exiv2::ExifParser::decode(exif, reinterpret_cast<const Exiv2::byte *>(items.exif.constData()),
                                  uint32_t(items.exif.size()));
        const auto it = exif.findKey(key);
        tm t{};
        // A file with no such key, or with a value that does not parse as "YYYY:MM:DD HH:MM:SS",
        // keeps its name.
        if (it == exif.end() || !strptime(it->toString().c_str(), "%Y:%m:%d %H:%M:%S", &t))
            continue;
        char newName[64];
        // For example, "2024:07:01 09:01:05" becomes 20240701_090105.heic.
        strftime(newName, sizeof newName, "%Y%m%d_%H%M%S.heic", &t);
        rename(path.c_str(), (dir + '/' + newName).c_str());
    }
    return 0;
}

// The MP4 floor takes the movie's creation time and turns it into local time with localtime_r. The
// driver sets TZ=UTC, so the names show the UTC time, as the HEIC names do.
int floorMp4(const std::string &dir)
{
    for (const std::string &name : filesIn(dir)) {
        const std::string path = dir + '/' + name;
        readers::FileSource source(QString::fromStdString(path));
        const QDateTime created = readers::readMovie(source).created;
        if (!created.isValid())
            continue;
        const time_t seconds = time_t(created.toSecsSinceEpoch());
        tm t{};
        localtime_r(&seconds, &t);
        char newName[64];
        strftime(newName, sizeof newName, "%Y%m%d_%H%M%S.mp4", &t);
        rename(path.c_str(), (dir + '/' + newName).c_str());
    }
    return 0;
}

// Loads a file from the fixtures' metadata folder. The benchmark aborts if the file cannot be
// opened.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(MORVANE_FIXTURES "/metadata/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", name);
    return f.readAll();
}

// Empties the target folder and refills it with copies of the source's files, one level deep.
// Every run therefore starts from the same names.
void copyFolder(const QString &from, const QString &to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + u'/' + name, to + u'/' + name);
}

struct Row {
    const char *label;
    QString program;
    QStringList arguments;
    bool renames;
    std::vector<double> seconds;
    std::vector<double> cpu; // user + system seconds of the process
};

// Sums the user and system time of all children waited for so far. main takes a reading before and
// after each single waited-for process to get that process's own cost.
double childrenCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // These are the floor modes. The driver runs its own binary with them, so the floor also pays
    // for starting a process.
    if (argc == 3 && !strcmp(argv[1], "floor-heic"))
        return floorHeic(argv[2]);
    if (argc == 3 && !strcmp(argv[1], "floor-mp4"))
        return floorMp4(argv[2]);

    const int n = argc > 1 ? atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? atoi(argv[2]) : 5;
    const QString self = QString::fromLocal8Bit(argv[0]);
    // When /dev/shm is missing, the empty template makes QTemporaryDir use the system temporary
    // folder.
    QTemporaryDir root(QDir("/dev/shm").exists() ? "/dev/shm/morvane-bench-media-XXXXXX" : QString());
    const QString heics = root.filePath("heic"), mp4s = root.filePath("mp4"), work = root.filePath("work");
    QDir().mkpath(heics);
    QDir().mkpath(mp4s);

    // Copies of the fixtures, each with a date of its own written over the one they hold.
    std::printf("making %d HEIC and %d MP4 files ...\n", n, n);
    const QByteArray heic = fixture("phone.heic"), mp4 = fixture("ffmpeg.mp4");
    // The date text is located by its value and the movie header by its box name. If either is
    // missing, the copies below cannot be given dates of their own, so the benchmark aborts.
    const qsizetype heicDate = heic.indexOf("2024:07:01 09:05:03");
    const qsizetype mvhd = mp4.indexOf("mvhd");
    if (heicDate < 0 || mvhd < 0)
        qFatal("the fixtures changed");
    const QDateTime first(QDate(2024, 7, 1), QTime(9, 0, 0), Qt::UTC);
    for (int i = 0; i < n; ++i) {
        // The files are one second apart, so every name is distinct. For example, i = 65 gives
        // 2024-07-01 09:01:05.
        const QDateTime when = first.addSecs(i);
        QByteArray photo = heic;
        // The 19 bytes are the length of the date text. The replacement has the same length, so no
        // offset in the file moves.
        photo.replace(heicDate, 19, when.toString("yyyy:MM:dd HH:mm:ss").toLatin1());
        QByteArray movie = mp4;
        // The seconds are shifted by a fixed offset and written most significant byte first (k = 0
        // shifts by 24) into the four bytes that begin eight bytes after "mvhd".
        const quint32 seconds = quint32(when.toSecsSinceEpoch() + 2082844800);
        for (int k = 0; k < 4; ++k)
            movie[mvhd + 8 + k] = char(seconds >> (24 - 8 * k));
        // The number is padded to five digits (i = 42 gives IMG_00042.heic), so the IMG_ and VID_
        // prefixes are what later shows that a file was not renamed.
        QFile a(QStringLiteral("%1/IMG_%2.heic").arg(heics).arg(i, 5, 10, QChar(u'0')));
        QFile b(QStringLiteral("%1/VID_%2.mp4").arg(mp4s).arg(i, 5, 10, QChar(u'0')));
        if (!a.open(QIODevice::WriteOnly) || a.write(photo) != photo.size() || !b.open(QIODevice::WriteOnly)
            || b.write(movie) != movie.size())
            qFatal("cannot write the files");
    }

    const QString morvane = QStringLiteral(MORVANE_BINARY);
    const QString exiftool = QStandardPaths::findExecutable("exiftool");
    const QString pattern = "/pattern={taken:yyyymmdd_hhnnss}";
    struct Job {
        const char *name;
        QString source;
        const char *floor;
        const char *tag;
        std::vector<Row> rows;
    };
    // The exiftool tag is the one each floor reads for its format.
    std::vector<Job> jobs = {{"HEIC to {taken:yyyymmdd_hhnnss}", heics, "floor-heic", "-FileName<DateTimeOriginal", {}},
                             {"MP4 to {taken:yyyymmdd_hhnnss}", mp4s, "floor-mp4", "-FileName<CreateDate", {}}};
    for (Job &job : jobs) {
        // The floor comes first, because its median divides every row. The dry run expects the
        // names to stay unchanged.
        job.rows = {
            {"floor (same readers, rename)", self, {job.floor, work}, true, {}, {}},
            {"morvane /cli", morvane, {"/cli", "/quiet", pattern, work}, true, {}, {}},
            {"morvane /cli /dryrun", morvane, {"/cli", "/quiet", "/dryrun", pattern, work}, false, {}, {}},
        };
        if (!exiftool.isEmpty())
            job.rows.push_back(
                {"exiftool", exiftool, {"-q", job.tag, "-d", "%Y%m%d_%H%M%S%%-c.%%e", work}, true, {}, {}});
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("APPDATA", root.filePath("appdata"));
    env.insert("TZ", "UTC"); // exiftool shows a movie's UTC time as it is; the names match
    for (Job &job : jobs) {
        // Round by round through the rows, so that a busy machine weighs on all alike.
        for (int run = 0; run <= runs; ++run) {
            for (Row &row : job.rows) {
                // A fresh copy goes in before every row, so each run starts from the original IMG_
                // and VID_ names.
                copyFolder(job.source, work);
                QProcess p;
                p.setProcessEnvironment(env);
                // Standard output is discarded. Standard error stays piped and is read only when a
                // run fails.
                p.setStandardOutputFile(QProcess::nullDevice());
                const double cpuBefore = childrenCpuSeconds();
                QElapsedTimer timer;
                timer.start();
                p.start(row.program, row.arguments);
                p.waitForFinished(-1);
                const double s = timer.nsecsElapsed() / 1e9;
                const double cpu = childrenCpuSeconds() - cpuBefore;
                const QStringList left = QDir(work).entryList(QDir::Files);
                // renamed is true when no name starting with IMG_ or VID_ is left. The dry run
                // must leave every such name in place.
                const bool renamed = !left.filter(QRegularExpression("^(IMG_|VID_)")).size();
                // The benchmark stops on a non-zero exit, on a rename outcome other than the one
                // expected, or on a file count other than n, which would mean files were lost or
                // merged on a name clash.
                if (p.exitCode() != 0 || renamed != row.renames || left.size() != n) {
                    std::fprintf(stderr, "%s: exit %d, %lld files, renamed %d: %s\n", row.label, p.exitCode(),
                                 qsizetype(left.size()), renamed, p.readAllStandardError().constData());
                    return 1;
                }
                if (run > 0) { // the first round warms the caches
                    row.seconds.push_back(s);
                    row.cpu.push_back(cpu);
                }
            }
        }
        // The floor is the first row's median time. The "x floor" column below divides each row's
        // median by it.
        const double floor = median(job.rows.front().seconds);
        std::printf("\n%s, N=%d, median of %d runs\n", job.name, n, runs);
        std::printf("%-36s %9s %9s %9s\n", "", "seconds", "x floor", "cpu s");
        for (const Row &row : job.rows)
            std::printf("%-36s %9.3f %9.2f %9.3f\n", row.label, median(row.seconds), median(row.seconds) / floor,
                        median(row.cpu));
    }
    return 0;
}
