// Writes the bash, zsh or fish completion of morvane to standard output at
// build time, from the command line's own table of switches and options and
// from the preset keys, so the shells offer what --help lists.
//
//   write_completion bash|zsh|fish > FILE

#include "cli/command_line_args.h"
#include "engine/option_fields.h"

#include <QStringList>

#include <cstdio>
#include <cstring>

using namespace morvane;

namespace {

// What can follow "=": words, files of one extension, or anything.
struct ValueCompletion {
    // Bash lowercases this for its case labels, zsh matches it case-insensitively with (#i), and
    // fish's case patterns use it as written.
    QString name; // as in the table or the preset key
    QStringList words;
    // section(u'.', -1) keeps the text after the last dot, so "*.json" gives "json". When this is
    // set, every writer completes files and ignores words.
    QString extension; // "json" for "*.json"
};

// Built once in main and handed to one writer. Each list keeps the order of the table it came
// from.
struct Grammar {
    QStringList switches;
    QStringList options;
    QStringList presetKeys; // offered after "--", as --help writes them
    // Both command-line options and preset keys land here, so each shell's value arms match a name
    // after either "/" or "--".
    QList<ValueCompletion> values;
};

// Options without a value become switches. Options take "=value" but get a value entry only when
// they have words or a file glob. Only fields that keyOptionField accepts become preset keys. A
// Check field gets true and false. A Choice field gets its choices even when they are empty, which
// makes an arm that offers nothing. Any other key has no arm, so nothing is offered after its "=".
Grammar grammar()
{
    Grammar g;
    for (const CommandLineOption &option : commandLineOptions()) {
        if (option.isSwitch()) {
            g.switches.append(option.name);
            continue;
        }
        g.options.append(option.name);
        ValueCompletion value{option.name, {}, {}};
        for (QLatin1StringView word : option.words)
            value.words.append(word);
        if (option.fileGlob)
            value.extension = QString::fromLatin1(option.fileGlob).section(u'.', -1);
        if (!value.words.isEmpty() || !value.extension.isEmpty())
            g.values.append(value);
    }
    for (const OptionField &field : optionFields()) {
        if (!keyOptionField(QString(field.key)))
            continue;
        g.presetKeys.append(field.key);
        if (field.kind == OptionKind::Check)
            g.values.append({field.key, {QStringLiteral("true"), QStringLiteral("false")}, {}});
        else if (field.kind == OptionKind::Choice) {
            ValueCompletion value{field.key, {}, {}};
            for (QLatin1StringView word : field.choices)
                value.words.append(word);
            g.values.append(value);
        }
    }
    return g;
}

// For example, prefixed({"case"}, "/", "=") gives {"/case="}.
QStringList prefixed(const QStringList &names, const QString &before, const QString &after = QString())
{
    QStringList out;
    for (const QString &name : names)
        out.append(before + name + after);
    return out;
}

// The value arms, the slash names and the dashed preset keys fill %1, %2 and %3.
QString bash(const Grammar &g)
{
    QString valueCases;
    for (const ValueCompletion &v : g.values) {
        // The script switches on ${key,,}, so "/Case=" and "--case=" reach the same lowercased
        // arm. _filedir then sees only the text after "=" as cur.
        valueCases += QStringLiteral("            %1) ").arg(v.name.toLower());
        if (!v.extension.isEmpty())
            valueCases += QStringLiteral("cur=$value _filedir %1 ;;\n").arg(v.extension);
        else
            valueCases += QStringLiteral("COMPREPLY=($(compgen -W \"%1\" -- \"$value\")) ;;\n").arg(v.words.join(u' '));
    }
    // The script turns each "/" into "--" and appends the preset keys only when the word starts
    // with "--". Preset keys are therefore never offered after "/".
    const QString names =
        (prefixed(g.switches, QStringLiteral("/")) + prefixed(g.options, QStringLiteral("/"), QStringLiteral("=")))
            .join(u' ');
    // A multi-argument arg() substitutes in one pass, so table text is not scanned again. The
    // shell's own "%q" is not a marker and survives.
    return QStringLiteral(R"(# bash completion for morvane                               -*- shell-script -*-
# Switches and options are written /name or --name, values after "=";
# preset keys are offered as --key=. Written by write_completion.

_morvane()
{
    local cur prev words cword
    # Keep "/case=lo" one word; readline may still replace only what follows "=".
    _init_completion -n = || return

    local i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} == -- ]]; then
            _filedir
            return
        fi
    done

    if [[ $cur == @(/|--)+([A-Za-z])=* ]]; then
        local key=${cur%%=*} value=${cur#*=}
        key=${key#/}
        key=${key#--}
        case ${key,,} in
%1            *) return ;;
        esac
        # Without "=" among the word breaks readline replaces the whole word.
        if [[ $COMP_WORDBREAKS != *=* ]]; then
            COMPREPLY=("${COMPREPLY[@]/#/${cur%%=*}=}")
        fi
        return
    fi

    if [[ $cur == /* || $cur == --* ]]; then
        local names="%2"
        if [[ $cur == --* ]]; then
            names=${names//\//--}
            names+=" %3"
        fi
        COMPREPLY=($(compgen -W "$names" -- "$cur"))
        # "/" also begins an absolute path. Quoted here rather than with
        # "-o filenames", which would also escape the "=" of the options.
        if [[ $cur == /* ]]; then
            local path quoted
            while IFS= read -r path; do
                [[ -d $path ]] && path+=/
                printf -v quoted %q "$path"
                COMPREPLY+=("$quoted")
            done < <(compgen -f -- "$cur")
        fi
        # An option waits for its value and a folder for its files: no space.
        [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *[=/] ]] && compopt -o nospace
        return
    fi

    _filedir
} &&
    complete -F _morvane morvane

# ex: filetype=sh
)")
        .arg(valueCases, names, prefixed(g.presetKeys, QStringLiteral("--"), QStringLiteral("=")).join(u' '));
}

// compset -P '*=' moves everything up to "=" into the prefix, so only the value is completed.
QString zsh(const Grammar &g)
{
    QString valueCases;
    for (const ValueCompletion &v : g.values) {
        valueCases += QStringLiteral("  (/(#i)%1=*|--(#i)%1=*)\n    compset -P '*='; ").arg(v.name);
        if (!v.extension.isEmpty())
            valueCases += QStringLiteral("_files -g '*.(#i)%1(-.)'; return ;;\n").arg(v.extension);
        else
            valueCases += QStringLiteral("compadd %1; return ;;\n").arg(v.words.join(u' '));
    }
    // The value arms fill %4, ahead of the catch-all "name=" arm that returns 1. Zsh takes the
    // first arm that matches, so a known name gets its values and any other name gets nothing.
    return QStringLiteral(R"(#compdef morvane
# zsh completion for morvane: switches and options are written /name or
# --name, values after "="; preset keys are offered as --key=.
# Written by write_completion.

local -a switches options keys
switches=(%1)
options=(%2)
keys=(%3)

if (( ${words[(I)--]} && ${words[(I)--]} < CURRENT )); then
  _files
  return
fi

case $PREFIX in
%4  (/[[:alpha:]]#=*|--[[:alpha:]]#=*)
    return 1 ;;
  (--*)
    compadd -- ${switches/#/--}
    compadd -S "" -- ${${options/#/--}/%/=}
    compadd -S "" -- ${${keys/#/--}/%/=}
    return ;;
  (/*)
    compadd -- ${switches/#//}
    compadd -S '' -- ${${options/#//}/%/=}
    _files
    return ;;
esac
_files
)")
        .arg(g.switches.join(u' '), g.options.join(u' '), g.presetKeys.join(u' '), valueCases);
}

// Fish replaces the whole token with each printed line. Each arm therefore takes the token up to
// and including "=" as key and prints key plus each candidate.
QString fish(const Grammar &g)
{
    QString valueCases;
    for (const ValueCompletion &v : g.values) {
        valueCases += QStringLiteral("        case '/%1=*' '--%1=*'\n"
                                     "            string replace -r '=.*' '=' -- $token | read -l key\n")
                          .arg(v.name);
        // The arm globs the typed value. It prints folders with a trailing "/" so they can be
        // entered, and files only when they end in the extension, whatever its case.
        if (!v.extension.isEmpty())
            valueCases += QStringLiteral("            set -l value (string replace -r '^[^=]*=' '' -- $token)\n"
                                         "            for path in $value*\n"
                                         "                if test -d $path\n"
                                         "                    echo $key$path/\n"
                                         "                else if string match -qi '*.%1' -- $path\n"
                                         "                    echo $key$path\n"
                                         "                end\n"
                                         "            end\n")
                              .arg(v.extension);
        else
            valueCases += QStringLiteral("            printf \"$key%s\\n\" %1\n").arg(v.words.join(u' '));
    }
    // After "--" everything is offered, preset keys included.
    const QStringList dashed = prefixed(g.switches, QStringLiteral("--"))
        + prefixed(g.options, QStringLiteral("--"), QStringLiteral("="))
        + prefixed(g.presetKeys, QStringLiteral("--"), QStringLiteral("="));
    // After "/" there are no preset keys, and __fish_complete_path adds paths because "/" also
    // begins an absolute path.
    const QStringList slashed =
        prefixed(g.switches, QStringLiteral("/")) + prefixed(g.options, QStringLiteral("/"), QStringLiteral("="));
    // The -f line stops plain file completion from mixing with the function's output. The -F line
    // brings it back for tokens that start with neither "/" nor "--".
    return QStringLiteral(R"(# fish completion for morvane: switches and options are written /name or
# --name, values after "="; preset keys are offered as --key=.
# Written by write_completion.

function __morvane_complete
    set -l token (commandline -ct)
    switch $token
%1        case '--*'
            printf '%s\n' %2
        case '/*'
            printf '%s\n' %3
            __fish_complete_path $token
    end
end

complete -c morvane -f -a '(__morvane_complete)'
complete -c morvane -n 'not string match -q -- "/*" (commandline -ct); and not string match -q -- "--*" (commandline -ct)' -F
)")
        .arg(valueCases, dashed.join(u' '), slashed.join(u' '));
}

} // namespace

int main(int argc, char *argv[])
{
    // A missing argument becomes "", which matches no shell and falls through to the usage
    // message.
    const char *shell = argc > 1 ? argv[1] : "";
    const Grammar g = grammar();
    QString text;
    if (std::strcmp(shell, "bash") == 0)
        text = bash(g);
    else if (std::strcmp(shell, "zsh") == 0)
        text = zsh(g);
    else if (std::strcmp(shell, "fish") == 0)
        text = fish(g);
    else {
        // Exit status 2 marks a usage error, 1 a failed write, and 0 success.
        std::fprintf(stderr, "usage: write_completion bash|zsh|fish\n");
        return 2;
    }
    const QByteArray bytes = text.toUtf8();
    // Both the byte count and fflush are checked, so a full disk or a closed pipe fails the build
    // step instead of leaving a truncated script.
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
            && std::fflush(stdout) == 0
        ? 0
        : 1;
}
