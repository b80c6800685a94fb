<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Batch</name>
    <message>
        <source>Please select a destination folder for Copy/Move mode.</source>
        <translation>请为复制/移动模式选择目标文件夹。</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; is not a full path. Give it from the root, such as /home/you/Photos, or from your home folder, such as ~/Photos.</source>
        <translation>目标文件夹“%1”不是完整路径。请从根目录开始给出，如 /home/you/Photos，或从主文件夹开始，如 ~/Photos。</translation>
    </message>
    <message>
        <source>Please build preview first (click &quot;Preview Result&quot; button).</source>
        <translation>请先生成预览(单击“预览结果”按钮)。</translation>
    </message>
    <message>
        <source>Batch completed. A CSV log has been saved in AppData.</source>
        <translation>批次已完成。CSV 日志已保存到 AppData。</translation>
    </message>
    <message>
        <source>Batch cancelled after %1 of %2 file(s). A CSV log of what was done has been saved in AppData; Undo Last Rename reverts it.</source>
        <translation>在 %2 个文件中处理 %1 个后批次已取消。已完成部分的 CSV 日志已保存到 AppData；“撤销上次重命名”可将其还原。</translation>
    </message>
    <message>
        <source>Batch cancelled before any file was renamed.</source>
        <translation>批次在重命名任何文件之前已取消。</translation>
    </message>
    <message>
        <source>Undo cancelled after %1 file(s). Undo Last Rename again puts back the rest.</source>
        <translation>撤销在 %1 个文件后已取消。再次“撤销上次重命名”可还原其余部分。</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>找不到指定的文件</translation>
    </message>
    <message>
        <source>The specified path was not found</source>
        <translation>找不到指定的路径</translation>
    </message>
    <message>
        <source>The specified file already exists</source>
        <translation>指定的文件已存在</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n folder(s). Folders are renamed in place only: choose &quot;Rename in place&quot;, or remove the folders from the list. Nothing was copied or moved.</source>
        <translation>
            <numerusform>列表中有 %n 个文件夹。文件夹只能原地重命名：请选择“原地重命名”，或从列表中移除这些文件夹。未复制或移动任何内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>文件在复制过程中发生了变化</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>在 AppData 中找不到撤销日志。</translation>
    </message>
    <message>
        <source>Undo completed for the last rename operation.</source>
        <translation>已撤销上一次重命名操作。</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>目标多字节代码页中不存在该 Unicode 字符的映射</translation>
    </message>
    <message>
        <source>The destination folder %1 cannot be created: %2</source>
        <translation>无法创建目标文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Another batch is running</source>
        <translation>另一个批次正在运行</translation>
    </message>
    <message>
        <source>Renaming %1 to %2</source>
        <translation>正在将 %1 重命名为 %2</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>正在将 %1 移动到 %2</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>正在将 %1 复制到 %2</translation>
    </message>
    <message>
        <source>Moving %1 back to %2</source>
        <translation>正在将 %1 移回 %2</translation>
    </message>
    <message>
        <source>Locking %1</source>
        <translation>正在锁定 %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... 还有 %1 个</translation>
    </message>
    <message>
        <source>Undo finished, but %1 file(s) stayed at their new names: another file now holds the old name.

%2

The undo log keeps these files. Move the other files out of the way and undo again.</source>
        <translation>撤销已完成，但有 %1 个文件仍保留新名称：另一个文件现在占用了旧名称。

%2

撤销日志保留了这些文件。请移开其他文件后再次撤销。</translation>
    </message>
    <message>
        <source>Batch finished with errors. A CSV log has been saved in AppData.

Renamed: %1
Skipped as clashes: %2
Failed: %3

%4

The full list of failures: %5</source>
        <translation>批次已完成，但有错误。CSV 日志已保存到 AppData。

已重命名：%1
因冲突跳过：%2
失败：%3

%4

完整的失败列表：%5</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>未更改</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <translation>与第 %1 行的新名称相同</translation>
    </message>
    <message>
        <source>A file of this name is already there</source>
        <translation>已有同名文件</translation>
    </message>
    <message>
        <source>Name too long for the file system</source>
        <translation>名称对文件系统来说太长</translation>
    </message>
    <message>
        <source>Empty name</source>
        <translation>名称为空</translation>
    </message>
    <message>
        <source>No preview yet</source>
        <translation>尚无预览</translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <translation>
            <numerusform>%n 个过长</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <translation>
            <numerusform>%n 个为空</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not built</source>
        <translation>
            <numerusform>%n 个未生成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>%n 个未更改</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>%n 个就绪</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... 还有 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Proceed to rename files as shown in the preview?</source>
        <translation>按预览所示重命名文件吗？</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be renamed.</source>
        <translation>
            <numerusform>将重命名 %n 个文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>将复制 %n 个文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be moved.</source>
        <translation>
            <numerusform>将移动 %n 个文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) keep their name.</source>
        <translation>
            <numerusform>%n 个文件保留原名。</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo completed for %1 batch(es).</source>
        <translation>已撤销 %1 个批次。</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 个文件</translation>
    </message>
    <message>
        <source>renamed in place</source>
        <translation>原地重命名</translation>
    </message>
    <message>
        <source>copied or moved</source>
        <translation>复制或移动</translation>
    </message>
    <message>
        <source>No date taken</source>
        <translation>无拍摄日期</translation>
    </message>
    <message>
        <source>No value for %1</source>
        <translation>%1 没有值</translation>
    </message>
    <message>
        <source>Ready (row %1 has the same new name)</source>
        <translation>就绪(第 %1 行的新名称相同)</translation>
    </message>
    <message>
        <source>Will be named %1 (%2)</source>
        <translation>将命名为 %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>已跳过：%1</translation>
    </message>
    <message>
        <source>Overwrites the file there</source>
        <translation>覆盖已有的文件</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>已排除：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n without a value</source>
        <translation>
            <numerusform>%n 个无值</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n numbered</source>
        <translation>
            <numerusform>%n 个编号</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwrite(s)</source>
        <translation>
            <numerusform>%n 个覆盖</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n 个跳过</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2: %3</source>
        <translation>第 %1 行：%2：%3</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 字节)</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) cannot be used; nothing was renamed:</source>
        <translation>
            <numerusform>%n 个新名称无法使用；未重命名任何文件：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out because their new name cannot be used:</source>
        <translation>
            <numerusform>%n 个文件因新名称无法使用而被排除：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them get a number, their name being taken.</source>
        <translation>
            <numerusform>其中 %n 个因名称已被占用而获得编号。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them replace the file of that name.</source>
        <translation>
            <numerusform>其中 %n 个将替换同名文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are skipped, their name being taken.</source>
        <translation>
            <numerusform>%n 个文件因名称已被占用而跳过。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out: %1.</source>
        <translation>
            <numerusform>%n 个文件被排除：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Same new name as %1</source>
        <translation>与 %1 的新名称相同</translation>
    </message>
    <message>
        <source>Ready (%1 has the same new name)</source>
        <translation>就绪(%1 的新名称相同)</translation>
    </message>
    <message numerus="yes">
        <source>+ %n companion file(s)</source>
        <translation>
            <numerusform>+ %n 个附属文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out by you</source>
        <translation>已由您排除</translation>
    </message>
    <message numerus="yes">
        <source>%n left out by you</source>
        <translation>
            <numerusform>%n 个由您排除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out by you.</source>
        <translation>
            <numerusform>%n 个文件已由您排除。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>/undo cannot be combined with /dryrun: an undo cannot be tried out.</source>
        <translation>/undo 不能与 /dryrun 同时使用：撤销无法试运行。</translation>
    </message>
    <message>
        <source>/undo takes no files or folders: it reverts the last batch from its undo log.</source>
        <translation>/undo 不接受文件或文件夹：它根据撤销日志还原上一批次。</translation>
    </message>
    <message>
        <source>/descending needs /sort=name, date or size.</source>
        <translation>/descending 需要 /sort=name、date 或 size。</translation>
    </message>
    <message>
        <source>/undo-history only lists the batches that can be undone: give it nothing else.</source>
        <translation>/undo-history 只列出可以撤销的批次：不要给它任何其他参数。</translation>
    </message>
    <message>
        <source>No files or folders given.</source>
        <translation>未给出文件或文件夹。</translation>
    </message>
    <message>
        <source>File or folder not found: %1</source>
        <translation>找不到文件或文件夹：%1</translation>
    </message>
    <message>
        <source>These files or folders could not be read, so their files were left out:
%1</source>
        <translation>无法读取以下文件或文件夹，因此其中的文件已被排除：
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) have _ in place of %1: the target drive refuses these characters.</source>
        <translation>
            <numerusform>%n 个新名称用 _ 代替了 %1：目标驱动器不接受这些字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder not found:
%1</source>
        <translation>找不到文件或文件夹：
%1</translation>
    </message>
    <message>
        <source>/onError takes stop or skip, not &quot;%1&quot;.</source>
        <translation>/onError 需要 stop 或 skip，而不是“%1”。</translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>--%1 需要一个整数，而不是“%2”。</translation>
    </message>
    <message>
        <source>--%1 takes true or false, not &quot;%2&quot;.</source>
        <translation>--%1 需要 true 或 false，而不是“%2”。</translation>
    </message>
    <message>
        <source>--%1 takes %2 (or 0 to %3), not &quot;%4&quot;.</source>
        <translation>--%1 需要 %2(或 0 到 %3)，而不是“%4”。</translation>
    </message>
    <message>
        <source>run one batch from the command line</source>
        <translation>从命令行运行一个批次</translation>
    </message>
    <message>
        <source>no window and no message boxes; messages are printed
(information to stdout, warnings and errors to stderr)</source>
        <translation>不显示窗口和消息框；消息会被打印
(信息输出到 stdout，警告和错误输出到 stderr)</translation>
    </message>
    <message>
        <source>build the preview only; touch no file. With /quiet the
preview is printed: original path, TAB, new name, one
line per file (TAB, CR, LF and \ written as \t \r \n \\)</source>
        <translation>只生成预览；不改动任何文件。与 /quiet 一起使用时
打印预览：原路径、TAB、新名称，每个文件一行
(TAB、CR、LF 和 \ 写作 \t \r \n \\)</translation>
    </message>
    <message>
        <source>find and replace with regular expressions</source>
        <translation>使用正则表达式查找和替换</translation>
    </message>
    <message>
        <source>revert the last batch from its undo log instead; a file
now standing at an old name is never replaced: that file
stays at its new name and its line stays in the log</source>
        <translation>改为根据撤销日志还原上一批次；现在占用旧名称的文件
绝不会被替换：该文件保留新名称，其记录行保留在日志中</translation>
    </message>
    <message>
        <source>list the batches that can still be undone, newest first
(the last 20; older ones are reverted from the window)</source>
        <translation>列出仍可撤销的批次，最新的在前
(最近 20 个；更早的从窗口中还原)</translation>
    </message>
    <message>
        <source>with /sort: the other way round</source>
        <translation>与 /sort 一起使用：倒序</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>显示此文本</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>name pattern, e.g. {counter}_{name} or {taken:yyyymmdd_hhnnss};
the keywords are listed in the window&apos;s pattern help (the
&quot;?&quot; button beside the pattern)</source>
        <translation>名称模式，例如 {counter}_{name} 或 {taken:yyyymmdd_hhnnss}；
关键字列在窗口的模式帮助中(模式旁边的“?”按钮)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>first counter value</source>
        <translation>计数器的起始值</translation>
    </message>
    <message>
        <source>counter digits (1 to 10)</source>
        <translation>计数器位数(1 到 10)</translation>
    </message>
    <message>
        <source>lower|upper|title|sentence</source>
        <translation>lower|upper|title|sentence</translation>
    </message>
    <message>
        <source>case of the new names, in every alphabet: title makes
each word&apos;s first letter upper case, sentence only the
name&apos;s first letter (other: unchanged)</source>
        <translation>新名称的大小写，适用于所有字母表：title 将每个单词的
首字母大写，sentence 只将名称的首字母大写(其他：不变)</translation>
    </message>
    <message>
        <source>text to find in the new names</source>
        <translation>要在新名称中查找的文本</translation>
    </message>
    <message>
        <source>its replacement</source>
        <translation>替换为的文本</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>new extension (empty: keep the extension)</source>
        <translation>新扩展名(为空：保留扩展名)</translation>
    </message>
    <message>
        <source>skip|overwrite|number</source>
        <translation>skip|overwrite|number</translation>
    </message>
    <message>
        <source>when the target exists (default: number)</source>
        <translation>目标已存在时(默认：number)</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>load a preset first; absent options then keep its values</source>
        <translation>先加载一个预设；未给出的选项保留预设中的值</translation>
    </message>
    <message>
        <source>stop|skip</source>
        <translation>stop|skip</translation>
    </message>
    <message>
        <source>when a file cannot be renamed: stop there (default),
or skip it, go on, and list the failures at the end</source>
        <translation>文件无法重命名时：在此停止(默认)，
或跳过它继续，并在最后列出失败项</translation>
    </message>
    <message>
        <source>PATTERNS</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>take only the files of folders that fit one of the
patterns, e.g. &quot;*.jpg;*.png&quot; (* any text, ? one
character, case ignored)</source>
        <translation>只取与其中一个模式匹配的文件夹中的文件，
例如 &quot;*.jpg;*.png&quot;(* 任意文本，? 任意一个字符，
忽略大小写)</translation>
    </message>
    <message>
        <source>rename the folders given themselves, not their files
(with --includeSubfolders=true every folder below them
too; the deepest are renamed first). Folders are renamed
in place only: copy and move refuse them.</source>
        <translation>重命名给出的文件夹本身，而不是其中的文件
(使用 --includeSubfolders=true 时还包括其下的所有文件夹；
最深的先重命名)。文件夹只能原地重命名：复制和移动会拒绝文件夹。</translation>
    </message>
    <message>
        <source>The switch /%1 takes no value.</source>
        <translation>开关 /%1 不接受值。</translation>
    </message>
    <message>
        <source>The option /%1 needs a value: /%1=VALUE.</source>
        <translation>选项 /%1 需要一个值：/%1=值。</translation>
    </message>
    <message>
        <source>Usage: morvane [FILE|FOLDER...]
       morvane /cli [/quiet] [OPTIONS] FILE|FOLDER...
       morvane /cli [/quiet] /undo
       morvane /cli [/quiet] /undo-history

Renames files in a batch. Without /cli the window opens with the files and
folders given. With /cli one batch runs without questions: the options are
applied, the preview is built and the new names are applied.
</source>
        <translation>用法：morvane [文件|文件夹...]
      morvane /cli [/quiet] [选项] 文件|文件夹...
      morvane /cli [/quiet] /undo
      morvane /cli [/quiet] /undo-history

批量重命名文件。不带 /cli 时，窗口会打开并载入给出的文件和文件夹。
带 /cli 时，一个批次会不经询问地运行：应用选项，生成预览，然后应用新名称。
</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>开关：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Folders as items:</source>
        <translation>文件夹作为项目：</translation>
    </message>
    <message>
        <source>Preset keys, applied after /preset= and before the options above:</source>
        <translation>预设键，在 /preset= 之后、上面的选项之前应用：</translation>
    </message>
    <message>
        <source>The preset keys %1 are the options of the same name above.
</source>
        <translation>预设键 %1 就是上面的同名选项。
</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>Try &apos;morvane --help&apos; for more information.
</source>
        <translation>请尝试执行“morvane --help”获取更多信息。
</translation>
    </message>
    <message>
        <source>/quiet runs a batch only together with /cli.</source>
        <translation>/quiet 只有与 /cli 一起使用时才会运行批次。</translation>
    </message>
    <message>
        <source>Error: cannot write to standard output.
</source>
        <translation>错误：无法写入标准输出。
</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>已在列表中的 %n 个文件未再次添加。</numerusform>
        </translation>
    </message>
    <message>
        <source>These were left out because they are not regular files (a broken link, a FIFO):
%1</source>
        <translation>以下项目不是普通文件(损坏的链接、FIFO)，已被排除：
%1</translation>
    </message>
    <message>
        <source>Unknown option --%1</source>
        <translation>未知选项 --%1</translation>
    </message>
    <message>
        <source>Unknown sort key &quot;%1&quot;: use /sort=name, date, size, taken or none.</source>
        <translation>未知的排序键“%1”：请使用 /sort=name、date、size、taken 或 none。</translation>
    </message>
    <message>
        <source>--%1 takes [+|-][D ]HH:MM[:SS], e.g. +01:30 or &quot;-1 00:00&quot;, not &quot;%2&quot;.</source>
        <translation>--%1 接受 [+|-][D ]HH:MM[:SS]，例如 +01:30 或“-1 00:00”，而不是“%2”。</translation>
    </message>
    <message>
        <source>name|date|size|taken|none</source>
        <translation>name|date|size|taken|none</translation>
    </message>
    <message>
        <source>order of the files before they are numbered:
name as file managers list names (case ignored, numbers
by value), date last written, size in bytes, taken the
date a photo or video was taken (files without one last,
by --takenFallback&apos;s time when set); ties by name. none
(the default) keeps the order given, each folder&apos;s files
in name order</source>
        <translation>编号前文件的顺序：
name 按文件管理器列出名称的方式(忽略大小写，数字按数值)，
date 按最后写入时间，size 按字节数，taken 按照片或视频的
拍摄日期(没有拍摄日期的文件排在最后，设置了 --takenFallback
时按其时间)；相同时按名称。
none(默认)保持给定顺序，每个文件夹内的文件按名称排序</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) are not valid UTF-8 and show their bytes as \xE9; --fromEncoding=cp1252 (or latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) reads them as text.</source>
        <translation>
            <numerusform>不是有效 UTF-8 的名称：%n 个，其字节显示为 \xE9。--fromEncoding=cp1252（或 latin1、cp437、cp850、shift_jis、gbk、big5、koi8-r）可将其按文本读取。</numerusform>
        </translation>
    </message>
    <message>
        <source>
Every switch and option may also be written as --name or --name=value, in
any letter case. Other arguments are files (added) and folders (their files
added; with subfolders when the preset says so). A path whose name looks
like an option, such as /pattern=x, can be written as /./pattern=x, and
every argument after -- is a path. A destination folder is a full path or
starts with ~/ for the home folder.

Symbolic links are renamed and moved as links. Copy to folder copies the
file a link points to, as cp does. One batch or undo runs at a time.

New names keep : ? * &lt; &gt; | &quot; \ where the target file system takes them
(ext4, btrfs, XFS, tmpfs); on FAT, exFAT, NTFS and SMB shares they become _
(said before anything moves), and --windowsSafe=true replaces them
everywhere. / and control characters always become _.
--transliterate=true spells every name in plain Latin letters;
--normalize=nfc|nfd stores accents composed or decomposed (none: as each
name has them); find and replace match both forms alike.
--counterPerFolder=true starts {counter} again in each folder.
Names that are not UTF-8 are listed with their odd bytes as \xE9 and
keep them unless renamed; --fromEncoding=cp1252|latin1|cp437|cp850|
shift_jis|gbk|big5|koi8-r reads them as text, so caf\xE9.txt becomes café.txt.

Exit status: 0 all done, 1 something refused, left out or undone, 2 usage fault.
</source>
        <translation>
每个开关和选项也可以写成 --name 或 --name=value，不区分大小写。
其他参数是文件(被添加)和文件夹(其中的文件被添加；预设要求时包括
子文件夹)。名称看起来像选项的路径，如 /pattern=x，可以写成
/./pattern=x，并且 -- 之后的每个参数都是路径。目标文件夹是完整路径，
或以表示主文件夹的 ~/ 开头。

符号链接作为链接被重命名和移动。“复制到文件夹”像 cp 一样复制链接
指向的文件。同一时间只运行一个批次或一次撤销。

在目标文件系统接受的地方(ext4、btrfs、XFS、tmpfs)，新名称保留
: ? * &lt; &gt; | &quot; \；在 FAT、exFAT、NTFS 和 SMB 共享上它们变为 _
(在移动任何东西之前会提示)，而 --windowsSafe=true 会在所有地方替换它们。
/ 和控制字符总是变为 _。
--transliterate=true 用简单的拉丁字母拼写每个名称；
--normalize=nfc|nfd 以组合或分解形式存储重音(none：保持各名称原样)；
查找和替换对两种形式一视同仁。
--counterPerFolder=true 使 {counter} 在每个文件夹中重新开始。
不是 UTF-8 的名称会把异常字节显示为 \xE9，在重命名前保持不变；
--fromEncoding=cp1252|latin1|cp437|cp850|shift_jis|gbk|big5|koi8-r
将其按文本读取：caf\xE9.txt 变为 café.txt。

退出状态：0 全部完成，1 有内容被拒绝、排除或撤销，2 用法错误。
</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Ready: %1 become _ here (the drive refuses them)</source>
        <translation>就绪：%1 在此处变为 _(驱动器不接受它们)</translation>
    </message>
    <message>
        <source>Error in regular expression at offset %1: %2</source>
        <translation>正则表达式在偏移 %1 处有错误：%2</translation>
    </message>
    <message>
        <source>Photo metadata, audio tags and picture sizes cannot be read: the module morvane-metadata.so could not be loaded (%1)</source>
        <translation>无法读取照片元数据、音频标签和图片尺寸：无法加载模块 morvane-metadata.so (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>无法读取文件“%1”。%2</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>目标多字节代码页中不存在该 Unicode 字符的映射</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>路径中有无效字符</translation>
    </message>
    <message>
        <source>No files loaded. Add files first.</source>
        <translation>未加载文件。请先添加文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be named exactly: its name is not valid UTF-8 text</source>
        <translation>无法准确命名“%1”：其名称不是有效的 UTF-8 文本</translation>
    </message>
    <message>
        <source>%1 is not a keyword: it stays as typed</source>
        <translation>%1 不是关键字：保持原样</translation>
    </message>
    <message>
        <source>%1 has no closing brace: it stays as typed</source>
        <translation>%1 缺少右花括号：保持原样</translation>
    </message>
    <message>
        <source>The counter reaches %1 at row %2, more than its %3 digit(s): set the digits to %4 to keep the names in order</source>
        <translation>计数器在第 %2 行达到 %1，超过其 %3 位：请将位数设为 %4 以保持名称顺序</translation>
    </message>
    <message>
        <source>No date taken: the modified time is used</source>
        <translation>无拍摄日期：使用修改时间</translation>
    </message>
    <message>
        <source>No date taken: the creation time is used</source>
        <translation>无拍摄日期：使用创建时间</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>非 UTF-8</translation>
    </message>
</context>
<context>
    <name>PatternHelp</name>
    <message>
        <source>{name:1:8} - substring of the original name</source>
        <translation>{name:1:8} - 原名称的子串</translation>
    </message>
    <message>
        <source>{imgw}/{imgh} - image width/height when available</source>
        <translation>{imgw}/{imgh} - 图片宽度/高度(如果可用)</translation>
    </message>
    <message>
        <source>{taken} - date taken, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} formatted</source>
        <translation>{taken} - 拍摄日期，yyyymmdd；{taken:yyyy-MM-dd_hh-nn-ss.zzz} 为格式化形式</translation>
    </message>
    <message>
        <source>{camera} - make and model; {make}, {model}, {lens}, {iso}</source>
        <translation>{camera} - 品牌和型号；{make}、{model}、{lens}、{iso}</translation>
    </message>
    <message>
        <source>{exif:Exif.Photo.FNumber} - any Exif, IPTC or XMP key</source>
        <translation>{exif:Exif.Photo.FNumber} - 任意 Exif、IPTC 或 XMP 键</translation>
    </message>
    <message>
        <source>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</source>
        <translation>{artist}、{album}、{albumartist}、{title}、{track}、{disc}、{year}、{genre}</translation>
    </message>
    <message>
        <source>{name} - file name after string replacement</source>
        <translation>{name} - 字符串替换后的文件名</translation>
    </message>
    <message>
        <source>{list} - imported name list entry</source>
        <translation>{list} - 导入的名称列表中的条目</translation>
    </message>
    <message>
        <source>{ext} - original file extension without dot</source>
        <translation>{ext} - 不带点的原文件扩展名</translation>
    </message>
    <message>
        <source>{counter} - auto-increment number</source>
        <translation>{counter} - 自动递增的数字</translation>
    </message>
    <message>
        <source>{date} - current date</source>
        <translation>{date} - 当前日期</translation>
    </message>
    <message>
        <source>{time} - current time</source>
        <translation>{time} - 当前时间</translation>
    </message>
    <message>
        <source>{created} - file creation date</source>
        <translation>{created} - 文件创建日期</translation>
    </message>
    <message>
        <source>{modified} - file modification date</source>
        <translation>{modified} - 文件修改日期</translation>
    </message>
    <message>
        <source>{parent}/{folder} - parent folder name</source>
        <translation>{parent}/{folder} - 上级文件夹名称</translation>
    </message>
    <message>
        <source>{size} - file size in bytes</source>
        <translation>{size} - 文件大小(字节)</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>The file &quot;%1&quot; is not UTF-8 text</source>
        <translation>文件“%1”不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>无法读取文件“%1”。%2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a preset</source>
        <translation>文件“%1”太大，不能作为预设</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>无法写入文件“%1”。%2</translation>
    </message>
</context>
<context>
    <name>PreviewStatus</name>
    <message>
        <source>Preview out of date: press Preview (F5), or Rename to rebuild it and confirm</source>
        <translation>预览已过期：请按“预览”(F5)，或按“重命名”重新生成并确认</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>This version of the software is out of date. You must download the current version %1 to continue using the software.</source>
        <translation>此版本的软件已过时。您必须下载当前版本 %1 才能继续使用本软件。</translation>
    </message>
    <message>
        <source>The new version %1 is available</source>
        <translation>新版本 %1 可用</translation>
    </message>
    <message>
        <source>What&apos;s new:</source>
        <translation>新增内容：</translation>
    </message>
</context>
<context>
    <name>morvane::AppTexts</name>
    <message>
        <source>add files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>add a folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>preview the new names</source>
        <translation>预览新名称</translation>
    </message>
    <message>
        <source>rename the files</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <translation>撤销上次重命名</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>本帮助</translation>
    </message>
    <message>
        <source>remove the selected files from the list</source>
        <translation>从列表中移除所选文件</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>键盘快捷键：</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>网站：%1</translation>
    </message>
    <message>
        <source>This software is protected by copyright law and international treaties. </source>
        <translation>本软件受著作权法和国际条约保护。</translation>
    </message>
    <message>
        <source>Unauthorised reproduction or distribution of this program, or any portion of it, </source>
        <translation>未经授权复制或分发本程序或其任何部分，</translation>
    </message>
    <message>
        <source>may result in severe civil and criminal penalties, and will be prosecuted </source>
        <translation>可能导致严厉的民事和刑事处罚，</translation>
    </message>
    <message>
        <source>to the maximum extent possible under the law.</source>
        <translation>并将在法律允许的最大范围内受到追究。</translation>
    </message>
    <message>
        <source>Copyright (c) %1 Quenzel. All rights reserved.</source>
        <translation>Copyright (c) %1 Quenzel. 保留所有权利。</translation>
    </message>
    <message>
        <source>Pattern defines how the new file name will be built.</source>
        <translation>模式定义新文件名的构成方式。</translation>
    </message>
    <message>
        <source>You can combine plain text with keywords in braces.</source>
        <translation>您可以将普通文本与花括号中的关键字组合使用。</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>示例：</translation>
    </message>
    <message>
        <source>Supported keywords:</source>
        <translation>支持的关键字：</translation>
    </message>
    <message>
        <source>Formatting examples:</source>
        <translation>格式示例：</translation>
    </message>
    <message>
        <source>Photo metadata (JPEG, TIFF, PNG, raw; empty when absent):</source>
        <translation>照片元数据(JPEG、TIFF、PNG、raw；没有时为空)：</translation>
    </message>
    <message>
        <source>Audio tags (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</source>
        <translation>音频标签(MP3、FLAC、Ogg、M4A、WMA、WAV 等)：</translation>
    </message>
</context>
<context>
    <name>morvane::CommandBar</name>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>添加文件夹...</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>移除所选项目</translation>
    </message>
    <message>
        <source>Preview Result</source>
        <translation>预览结果</translation>
    </message>
    <message>
        <source>Rename Files!</source>
        <translation>重命名文件！</translation>
    </message>
    <message>
        <source>Undo Last Rename</source>
        <translation>撤销上次重命名</translation>
    </message>
    <message>
        <source>Undo history...</source>
        <translation>撤销历史...</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>加载预设</translation>
    </message>
    <message>
        <source>Load Name List</source>
        <translation>加载名称列表</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>关于本程序</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Live preview: rebuild the preview as rules, files or their order change</source>
        <translation>实时预览：规则、文件或其顺序变化时重新生成预览</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>只显示问题</translation>
    </message>
    <message>
        <source>Show only rows that would not land as previewed</source>
        <translation>只显示结果与预览不一致的行</translation>
    </message>
    <message>
        <source>Rename folders</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Rename folders: added and dropped folders are renamed themselves, not their files (with Include subfolders, every folder below them too)</source>
        <translation>重命名文件夹：重命名添加和拖放的文件夹本身，而不是其中的文件(勾选“包括子文件夹”时还包括其下的所有文件夹)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>包括子文件夹</translation>
    </message>
    <message>
        <source>Folders added or dropped bring the files of their subfolders too</source>
        <translation>添加或拖放的文件夹也会带入其子文件夹中的文件</translation>
    </message>
    <message>
        <source>Folder mask: *.jpg;*.png</source>
        <translation>文件夹筛选：*.jpg;*.png</translation>
    </message>
    <message>
        <source>Only files of added or dropped folders that fit one of these patterns (separated by &quot;;&quot;, * any text, ? one character, letter case ignored); empty takes every file</source>
        <translation>只取添加或拖放的文件夹中与这些模式之一匹配的文件(用 &quot;;&quot; 分隔，* 任意文本，? 任意一个字符，忽略大小写)；为空则取所有文件</translation>
    </message>
    <message>
        <source>Folder mask</source>
        <translation>文件夹筛选</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>更多命令</translation>
    </message>
</context>
<context>
    <name>morvane::Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>morvane::FileAdder</name>
    <message>
        <source>Select files to add</source>
        <translation>选择要添加的文件</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... 还有 %1 个</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:

%1</source>
        <translation>无法读取以下文件夹，因此未添加其中的文件：

%1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... 还有 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file name(s) are not valid UTF-8 and cannot be renamed safely, so they were skipped:

%1</source>
        <translation>
            <numerusform>%n 个文件名不是有效的 UTF-8，无法安全地重命名，因此已跳过：

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>已在列表中的 %n 个文件未再次添加。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>morvane::FileListModel</name>
    <message>
        <source>Old: %1
New: %2</source>
        <translation>旧：%1
新：%2</translation>
    </message>
    <message>
        <source>Original Name</source>
        <translation>原名称</translation>
    </message>
    <message>
        <source>New Name (preview)</source>
        <translation>新名称(预览)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>已移动</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>已重命名</translation>
    </message>
    <message>
        <source>Skipped: its name was taken</source>
        <translation>已跳过：名称已被占用</translation>
    </message>
    <message>
        <source>Left out: its new name could not be used</source>
        <translation>已排除：新名称无法使用</translation>
    </message>
    <message>
        <source>Not renamed: the batch stopped or failed here</source>
        <translation>未重命名：批次在此停止或失败</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>拍摄日期</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>已编辑</translation>
    </message>
</context>
<context>
    <name>morvane::FileListView</name>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The files to rename with their new names; Delete removes the selected ones</source>
        <translation>要重命名的文件及其新名称；按 Delete 移除所选文件</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>移除所选</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Drop files or folders here, or press Ctrl+O / Ctrl+Shift+O</source>
        <translation>将文件或文件夹拖放到此处，或按 Ctrl+O / Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>拍摄日期</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Take part</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Reset name</source>
        <translation>重置名称</translation>
    </message>
</context>
<context>
    <name>morvane::HelpBrowser</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Pattern and keywords</source>
        <translation>模式和关键字</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>命令行</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>morvane::HomePageLink</name>
    <message>
        <source>Opens the program&apos;s home page in the web browser</source>
        <translation>在网页浏览器中打开本程序的主页</translation>
    </message>
</context>
<context>
    <name>morvane::InstallerDownload</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>无法写入文件“%1”。%2</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2 and redirected to %3.</source>
        <translation>服务器返回 HTTP %1 %2，并重定向到 %3。</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2.</source>
        <translation>服务器返回 HTTP %1 %2。</translation>
    </message>
    <message>
        <source>Cannot find downloaded file.</source>
        <translation>找不到下载的文件。</translation>
    </message>
</context>
<context>
    <name>morvane::MainWindow</name>
    <message>
        <source>An unexpected error stopped the operation</source>
        <translation>意外错误使操作停止</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Nothing to rename. Add files and build a preview first.</source>
        <translation>没有可重命名的内容。请先添加文件并生成预览。</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>在 AppData 中找不到撤销日志。</translation>
    </message>
    <message>
        <source>Undo the %1 newest batch(es), newest first?</source>
        <translation>撤销最新的 %1 个批次(从最新的开始)吗？</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>选择目标文件夹</translation>
    </message>
</context>
<context>
    <name>morvane::NewVersionDialog</name>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>morvane::OperationPanel</name>
    <message>
        <source>Rename in place</source>
        <translation>原地重命名</translation>
    </message>
    <message>
        <source>Copy to folder</source>
        <translation>复制到文件夹</translation>
    </message>
    <message>
        <source>MOVE to folder</source>
        <translation>移动到文件夹</translation>
    </message>
    <message>
        <source>Destinati&amp;on:</source>
        <translation>目标(&amp;O)：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>选择目标文件夹</translation>
    </message>
    <message>
        <source>Op&amp;eration:</source>
        <translation>操作(&amp;E):</translation>
    </message>
    <message>
        <source>Copy 1 file</source>
        <translation>复制 1 个文件</translation>
    </message>
    <message>
        <source>Copy %1 files</source>
        <translation>复制 %1 个文件</translation>
    </message>
    <message>
        <source>Move 1 file</source>
        <translation>移动 1 个文件</translation>
    </message>
    <message>
        <source>Move %1 files</source>
        <translation>移动 %1 个文件</translation>
    </message>
    <message>
        <source>Rename 1 file</source>
        <translation>重命名 1 个文件</translation>
    </message>
    <message>
        <source>Rename %1 files</source>
        <translation>重命名 %1 个文件</translation>
    </message>
</context>
<context>
    <name>morvane::RuleFiles</name>
    <message>
        <source>Preset JSON (*.json)</source>
        <translation>预设 JSON (*.json)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv);;All files (*)</source>
        <translation>名称列表 (*.txt *.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv)</source>
        <translation>名称列表 (*.txt *.csv)</translation>
    </message>
</context>
<context>
    <name>morvane::RulePanel</name>
    <message>
        <source>&amp;Find in name:</source>
        <translation>在名称中查找(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>替换为(&amp;R)：</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Keywords of the pattern</source>
        <translation>模式关键字</translation>
    </message>
    <message>
        <source>Pattern help</source>
        <translation>模式帮助</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>模式(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;New extension:</source>
        <translation>新扩展名(&amp;N)：</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>不变</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>小写</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>单词首字母大写</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>句首字母大写</translation>
    </message>
    <message>
        <source>&amp;Case:</source>
        <translation>大小写(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Insert text</source>
        <translation>插入文本(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;at position:</source>
        <translation>位置(&amp;A)：</translation>
    </message>
    <message>
        <source>Remove fir&amp;st:</source>
        <translation>删除开头(&amp;S)：</translation>
    </message>
    <message>
        <source>Remove &amp;last:</source>
        <translation>删除末尾(&amp;L)：</translation>
    </message>
    <message>
        <source>Remove fro&amp;m position</source>
        <translation>从位置删除(&amp;M)</translation>
    </message>
    <message>
        <source>Remove from</source>
        <translation>删除范围</translation>
    </message>
    <message>
        <source>&amp;until position:</source>
        <translation>到位置(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Trim from text:</source>
        <translation>从此文本起删除(&amp;T)：</translation>
    </message>
    <message>
        <source>Trim until te&amp;xt:</source>
        <translation>删除到此文本(&amp;X)：</translation>
    </message>
    <message>
        <source>Collapse &amp;double spaces</source>
        <translation>合并连续空格(&amp;D)</translation>
    </message>
    <message>
        <source>Remove c&amp;haracters:</source>
        <translation>删除字符(&amp;H)：</translation>
    </message>
    <message>
        <source>Add leading &amp;zeroes to the numbers. Digits count:</source>
        <translation>为数字补前导零(&amp;Z)。位数：</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Insert a keyword at the cursor</source>
        <translation>在光标处插入关键字</translation>
    </message>
    <message>
        <source>Insert a keyword</source>
        <translation>插入关键字</translation>
    </message>
    <message>
        <source>Name and extension</source>
        <translation>名称和扩展名</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File and picture size</source>
        <translation>文件和图片大小</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>morvane::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>If {counter} keyword is used in Pattern, then apply the following rules:</source>
        <translation>如果模式中使用了 {counter} 关键字，则应用以下规则：</translation>
    </message>
    <message>
        <source>Counter &amp;start:</source>
        <translation>计数器起始值(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>位数(&amp;D)：</translation>
    </message>
    <message>
        <source>Restart in each f&amp;older</source>
        <translation>每个文件夹重新开始(&amp;O)</translation>
    </message>
    <message>
        <source>The counter starts again at its start value in each folder, in list order</source>
        <translation>计数器在每个文件夹中按列表顺序从起始值重新开始</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>冲突</translation>
    </message>
    <message>
        <source>If the file name already exists, then apply the following change:</source>
        <translation>如果文件名已存在，则应用以下更改：</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>更改(&amp;C)：</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Use &amp;Regular Expressions</source>
        <translation>使用正则表达式(&amp;R)</translation>
    </message>
    <message>
        <source>Rename &amp;folders</source>
        <translation>重命名文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>Added and dropped folders are renamed themselves, not their files</source>
        <translation>重命名添加和拖放的文件夹本身，而不是其中的文件</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>字符</translation>
    </message>
    <message>
        <source>&amp;Latin letters only</source>
        <translation>只用拉丁字母(&amp;L)</translation>
    </message>
    <message>
        <source>Accents removed and other scripts spelt in Latin letters: Noël becomes Noel</source>
        <translation>去除重音，其他文字用拉丁字母拼写：Noël 变为 Noel</translation>
    </message>
    <message>
        <source>&amp;Windows-safe names</source>
        <translation>Windows 安全名称(&amp;W)</translation>
    </message>
    <message>
        <source>Replace : ? * &lt; &gt; | &quot; \ by _ everywhere, for a USB stick or a Windows share; on drives that refuse them they are replaced anyway</source>
        <translation>在所有地方将 : ? * &lt; &gt; | &quot; \ 替换为 _，以便用于 U 盘或 Windows 共享；在不接受这些字符的驱动器上无论如何都会替换</translation>
    </message>
    <message>
        <source>As each name has it</source>
        <translation>保持各名称原样</translation>
    </message>
    <message>
        <source>Composed (NFC)</source>
        <translation>组合形式 (NFC)</translation>
    </message>
    <message>
        <source>Decomposed (NFD)</source>
        <translation>分解形式 (NFD)</translation>
    </message>
    <message>
        <source>How accented letters are stored in new names; macOS writes them decomposed</source>
        <translation>新名称中带重音字母的存储方式；macOS 以分解形式写入</translation>
    </message>
    <message>
        <source>&amp;Accents stored:</source>
        <translation>重音存储方式(&amp;A)：</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>&amp;Update modified date/time</source>
        <translation>更新修改日期/时间(&amp;U)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>System follows the desktop&apos;s light or dark colours</source>
        <translation>“跟随系统”随桌面的浅色或深色配色变化</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>主题(&amp;T)：</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>When a file cannot be renamed:</source>
        <translation>文件无法重命名时：</translation>
    </message>
    <message>
        <source>Stop (default)</source>
        <translation>停止(默认)</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>跳过并继续</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Auto-number</source>
        <translation>自动编号</translation>
    </message>
    <message>
        <source>Include &amp;hidden folders</source>
        <translation>包括隐藏文件夹(&amp;H)</translation>
    </message>
    <message>
        <source>With Include subfolders, folders whose name starts with &quot;.&quot; (.git, .cache) are entered too; renaming inside them can break the program that owns them</source>
        <translation>勾选“包括子文件夹”时，也会进入名称以 &quot;.&quot; 开头的文件夹(.git、.cache)；在其中重命名可能会破坏其所属的程序</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>照片和视频</translation>
    </message>
    <message>
        <source>Show it as a problem</source>
        <translation>显示为问题</translation>
    </message>
    <message>
        <source>Use its modified time</source>
        <translation>使用其修改时间</translation>
    </message>
    <message>
        <source>Use its creation time</source>
        <translation>使用其创建时间</translation>
    </message>
    <message>
        <source>What {taken} gives a file that has no date taken; the Status column says which rows use the file&apos;s time</source>
        <translation>文件没有拍摄日期时 {taken} 给出的值；状态列会标明哪些行使用了文件的时间</translation>
    </message>
    <message>
        <source>Added to every {taken}, for a camera whose clock was wrong: [+|-][D ]HH:MM[:SS], e.g. +01:30 or -1 00:00</source>
        <translation>加到每个 {taken} 上，用于时钟不准的相机：[+|-][D ]HH:MM[:SS]，例如 +01:30 或 -1 00:00</translation>
    </message>
    <message>
        <source>Not a time shift, so none is applied. %1</source>
        <translation>不是时间偏移，因此不应用任何偏移。%1</translation>
    </message>
    <message>
        <source>When a file has no date taken:</source>
        <translation>文件没有拍摄日期时：</translation>
    </message>
    <message>
        <source>Shift date taken &amp;by:</source>
        <translation>拍摄日期偏移(&amp;B)：</translation>
    </message>
    <message>
        <source>Rename com&amp;panion files with their file</source>
        <translation>随文件一起重命名附属文件(&amp;P)</translation>
    </message>
    <message>
        <source>Sidecars beside a file with its name (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) get its new name and go where it goes</source>
        <translation>文件旁边同名的附属文件（.xmp、.aae、.thm、.pp3、.dop、.on1、.lrv、IMG_0001.JPG.xmp）随之获得新名称并一同移动</translation>
    </message>
    <message>
        <source>Leave as they are</source>
        <translation>保持原样</translation>
    </message>
    <message>
        <source>Windows Western (cp1252)</source>
        <translation>Windows 西欧 (cp1252)</translation>
    </message>
    <message>
        <source>Latin-1 (ISO 8859-1)</source>
        <translation>Latin-1 (ISO 8859-1)</translation>
    </message>
    <message>
        <source>DOS (cp437)</source>
        <translation>DOS (cp437)</translation>
    </message>
    <message>
        <source>DOS Western (cp850)</source>
        <translation>DOS 西欧 (cp850)</translation>
    </message>
    <message>
        <source>Japanese (Shift JIS)</source>
        <translation>日文 (Shift JIS)</translation>
    </message>
    <message>
        <source>Chinese simplified (GBK)</source>
        <translation>简体中文 (GBK)</translation>
    </message>
    <message>
        <source>Chinese traditional (Big5)</source>
        <translation>繁体中文 (Big5)</translation>
    </message>
    <message>
        <source>Russian (KOI8-R)</source>
        <translation>俄文 (KOI8-R)</translation>
    </message>
    <message>
        <source>Names shown with \xE9 come from an old system: read in its encoding, caf\xE9.txt becomes café.txt</source>
        <translation>显示为 \xE9 的名称来自旧系统：按其编码读取后，caf\xE9.txt 变为 café.txt</translation>
    </message>
    <message>
        <source>&amp;Names not in UTF-8:</source>
        <translation>非 UTF-8 名称(&amp;N)：</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBar</name>
    <message>
        <source>  Add the files</source>
        <translation>  请添加文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>  Working: %1 of %2</source>
        <translation>  正在处理：%1 / %2</translation>
    </message>
</context>
<context>
    <name>morvane::Theme</name>
    <message>
        <source>The visual style &quot;%1&quot; cannot be applied: it is not among the program&apos;s resources. The default look is used.</source>
        <translation>无法应用视觉样式“%1”：它不在本程序的资源中。将使用默认外观。</translation>
    </message>
</context>
<context>
    <name>morvane::UndoHistoryDialog</name>
    <message>
        <source>Undo history</source>
        <translation>撤销历史</translation>
    </message>
    <message>
        <source>Newest first. Undoing a batch undoes every newer batch first, one after another.</source>
        <translation>最新的在前。撤销一个批次会先逐个撤销每个更新的批次。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Rename in place</source>
        <translation>原地重命名</translation>
    </message>
    <message>
        <source>Copy or move to folder</source>
        <translation>复制或移动到文件夹</translation>
    </message>
    <message>
        <source>Undo through selected</source>
        <translation>撤销到所选批次</translation>
    </message>
</context>
<context>
    <name>morvane::UpDownButtons</name>
    <message>
        <source>Increase</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>减少</translation>
    </message>
</context>
</TS>
