/*
 * Runs the program as a console batch and returns its exit code: help prints the usage, "/quiet"
 * without "/cli" is a usage fault, and otherwise runCommandLine runs with hooks and a reporter
 * that turn every message into a line. stdout and stderr each go through a ConsoleOut buffer, and
 * stdout is flushed before each stderr message so the two streams stay in order. Exit code 0 means
 * success; 1 means an error, a warning, an exception or a failed write to stdout; 2 means a usage
 * fault.
 */
#include "cli/console_run.h"

#include "cli/command_line_run.h"
#include "engine/file_name_bytes.h"
#include "engine/morvane_error.h"

#include <QCoreApplication>

#include <cstdio>

namespace morvane {

namespace {

// stdout through one large buffer: a dry run of 100,000 files is one write
// per megabyte, not one per line.
class ConsoleOut {
public:
    // The stream is not owned; the destructor flushes whatever is still buffered.
    explicit ConsoleOut(std::FILE *stream) : m_stream(stream) {}
    ~ConsoleOut() { flush(); }
    void write(const QString &text)
    {
        m_buffer += text.toUtf8();
        // 1 << 20 is 1,048,576 bytes, so the buffer is flushed once it reaches a megabyte.
        if (m_buffer.size() >= (1 << 20))
            flush();
    }
    bool flush()
    {
        // m_failed is sticky: after one failed fwrite or fflush, every later flush returns false.
        if (!m_buffer.isEmpty()
            && std::fwrite(m_buffer.constData(), 1, size_t(m_buffer.size()), m_stream) != size_t(m_buffer.size()))
            m_failed = true;
        // The buffer is cleared even after a failed write, so those bytes are dropped and not
        // retried.
        m_buffer.clear();
        if (std::fflush(m_stream) != 0)
            m_failed = true;
        return !m_failed;
    }
    bool failed() const { return m_failed; }

private:
    std::FILE *m_stream;
    QByteArray m_buffer;
    bool m_failed = false;
};

// Boxes become lines: information on stdout, warnings and errors on stderr;
// every confirmation is answered yes. A warning or an error means the run failed.
class QuietReporter : public Reporter {
public:
    QuietReporter(ConsoleOut &out, ConsoleOut &err) : m_out(out), m_err(err) {}
    void information(const QString &text) override { m_out.write(text + QLatin1Char('\n')); }
    void warning(const QString &text) override
    {
        notice(text);
        m_failed = true;
    }
    void error(const QString &text) override
    {
        // Flushing stdout first places the error after the lines already written, when both
        // streams share a terminal.
        m_out.flush();
        m_err.write(QCoreApplication::translate("CommandLine", "Error: ") + text + QLatin1Char('\n'));
        m_err.flush();
        m_failed = true;
    }
    // An unattended batch cannot ask, so every confirmation is answered yes.
    bool confirm(const QString &) override { return true; }
    // A warning that does not stop the run.
    void notice(const QString &text)
    {
        m_out.flush();
        m_err.write(QCoreApplication::translate("CommandLine", "Warning: ") + text + QLatin1Char('\n'));
        m_err.flush();
    }
    bool failed() const { return m_failed; }

private:
    ConsoleOut &m_out;
    ConsoleOut &m_err;
    bool m_failed = false;
};

// The error box's rule: a full stop after a message that ends in a letter, digit or the like.
QString withFullStop(const QString &message)
{
    // This compares the last code unit with '.' (0x2E). "Not found" ends in 'd' and becomes "Not
    // found."; "Failed!" ends in '!' (0x21) and stays as it is.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    // The count starts at 1 to skip argv[0], the program's own name.
    for (int i = 1; i < argc; ++i)
        arguments.append(decodeFileName(argv[i])); // a path that is not UTF-8 still names its file
    return arguments;
}

QString escaped(const QString &text)
{
    return escapedForConsole(text);
}

} // namespace

QString dryRunLine(const QString &originalPath, const QString &newName)
{
    // New names may hold a backslash, so they are escaped as the path is.
    return escaped(originalPath) + QLatin1Char('\t') + escaped(newName);
}

bool isConsoleRun(int argc, char *argv[])
{
    const CommandLineRequest request = parseCommandLineArgs(argumentsOf(argc, argv));
    return request.help || request.quiet;
}

int runConsole(int argc, char *argv[], const std::function<void()> &prepare)
{
    // The QCoreApplication must exist before any QCoreApplication::translate call below.
    QCoreApplication app(argc, argv);
    if (prepare)
        prepare();
    ConsoleOut out(stdout);
    ConsoleOut err(stderr);
    const CommandLineRequest args = parseCommandLineArgs(argumentsOf(argc, argv));
    if (args.help) {
        out.write(usageText());
        return out.flush() ? 0 : 1;
    }
    // Each fault is prefixed with "morvane: ", followed by the help hint; callers then return 2.
    auto usageFault = [&](const QStringList &faults) {
        for (const QString &fault : faults)
            err.write(QStringLiteral("morvane: ") + fault + QLatin1Char('\n'));
        err.write(QCoreApplication::translate("CommandLine", "Try 'morvane --help' for more information.\n"));
        err.flush();
    };
    // Help was handled above, so without "/cli" only "/quiet" is left, which cannot run a batch.
    if (!args.cli) {
        usageFault({QCoreApplication::translate("CommandLine", "/quiet runs a batch only together with /cli.")});
        return 2;
    }

    QuietReporter reporter(out, err);
    OptionPanel options;
    RenameItemList items;
    const QStringList importedNameList;
    const NameContext nameContext;
    CommandLineContext context{options, items, importedNameList, reporter, nameContext, BatchEnvironment{}};
    CommandLineHooks hooks;
    hooks.quiet = true;
    hooks.usageFault = usageFault;
    hooks.notice = [&](const QString &text) { reporter.notice(text); };
    // A dry run prints one tab-separated line per item, followed by one line for each companion it
    // carries.
    hooks.dryRunPreview = [&](const RenameItemList &list, const PreviewCheck &check) {
        for (int i = 0; i < list.count(); ++i) {
            out.write(dryRunLine(list.at(i).originalPath(), finalName(list, check, i)) + QLatin1Char('\n'));
            for (const auto &[path, name] : companionFinalNames(list, check, i))
                out.write(dryRunLine(path, name) + QLatin1Char('\n'));
        }
    };

    // In a dry run, problem lines go to stderr as they are; otherwise notice() prints them as
    // warnings but does not mark the run failed.
    hooks.previewProblem = [&](const QString &line, bool dryRun) {
        if (dryRun) {
            err.write(line + QLatin1Char('\n'));
        } else {
            reporter.notice(line);
        }
    };

    CommandLineOutcome outcome;
    // Any exception ends the run with exit code 1, after its message is printed with a full stop
    // added.
    try {
        outcome = runCommandLine(args, context, hooks);
    } catch (const MorvaneError &e) {
        reporter.error(withFullStop(e.message()));
        return 1;
    } catch (const std::exception &e) {
        reporter.error(withFullStop(QString::fromLocal8Bit(e.what())));
        return 1;
    }
    // The usageFault hook has already printed the fault.
    if (outcome == CommandLineOutcome::UsageFault)
        return 2;
    // This final flush catches any stdout write failure; err's destructor flushes the message
    // written here.
    if (!out.flush()) {
        err.write(QCoreApplication::translate("CommandLine", "Error: cannot write to standard output.\n"));
        return 1;
    }
    // Any warning() or error() call made during the run gives exit code 1.
    return reporter.failed() ? 1 : 0;
}

} // namespace morvane
