<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Batch</name>
    <message>
        <source>Please select a destination folder for Copy/Move mode.</source>
        <translation>Выберите папку назначения для режима копирования/перемещения.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; is not a full path. Give it from the root, such as /home/you/Photos, or from your home folder, such as ~/Photos.</source>
        <translation>Папка назначения «%1» — не полный путь. Укажите её от корня, например /home/вы/Фото, или от домашней папки, например ~/Фото.</translation>
    </message>
    <message>
        <source>Please build preview first (click &quot;Preview Result&quot; button).</source>
        <translation>Сначала постройте предпросмотр (кнопка «Предпросмотр результата»).</translation>
    </message>
    <message>
        <source>Batch completed. A CSV log has been saved in AppData.</source>
        <translation>Пакет выполнен. Журнал CSV сохранён в AppData.</translation>
    </message>
    <message>
        <source>Batch cancelled after %1 of %2 file(s). A CSV log of what was done has been saved in AppData; Undo Last Rename reverts it.</source>
        <translation>Пакет отменён после %1 из %2 файлов. Журнал CSV сделанного сохранён в AppData; «Отменить последнее переименование» возвращает его.</translation>
    </message>
    <message>
        <source>Batch cancelled before any file was renamed.</source>
        <translation>Пакет отменён до переименования какого-либо файла.</translation>
    </message>
    <message>
        <source>Undo cancelled after %1 file(s). Undo Last Rename again puts back the rest.</source>
        <translation>Отмена прервана после файлов: %1. Повторное «Отменить последнее переименование» вернёт остальное.</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>Указанный файл не найден</translation>
    </message>
    <message>
        <source>The specified path was not found</source>
        <translation>Указанный путь не найден</translation>
    </message>
    <message>
        <source>The specified file already exists</source>
        <translation>Указанный файл уже существует</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n folder(s). Folders are renamed in place only: choose &quot;Rename in place&quot;, or remove the folders from the list. Nothing was copied or moved.</source>
        <translation>
            <numerusform>В списке %n папка. Папки переименовываются только на месте: выберите «Переименовать на месте» или уберите папки из списка. Ничего не скопировано и не перемещено.</numerusform>
            <numerusform>В списке %n папки. Папки переименовываются только на месте: выберите «Переименовать на месте» или уберите папки из списка. Ничего не скопировано и не перемещено.</numerusform>
            <numerusform>В списке %n папок. Папки переименовываются только на месте: выберите «Переименовать на месте» или уберите папки из списка. Ничего не скопировано и не перемещено.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>Файл изменился во время копирования</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>Журнал отмены в AppData не найден.</translation>
    </message>
    <message>
        <source>Undo completed for the last rename operation.</source>
        <translation>Последнее переименование отменено.</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Для символа Юникода нет соответствия в целевой многобайтовой кодовой странице</translation>
    </message>
    <message>
        <source>The destination folder %1 cannot be created: %2</source>
        <translation>Не удаётся создать папку назначения %1: %2</translation>
    </message>
    <message>
        <source>Another batch is running</source>
        <translation>Уже выполняется другой пакет</translation>
    </message>
    <message>
        <source>Renaming %1 to %2</source>
        <translation>Переименование %1 в %2</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>Перемещение %1 в %2</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>Копирование %1 в %2</translation>
    </message>
    <message>
        <source>Moving %1 back to %2</source>
        <translation>Возврат %1 в %2</translation>
    </message>
    <message>
        <source>Locking %1</source>
        <translation>Блокировка %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... и ещё %1</translation>
    </message>
    <message>
        <source>Undo finished, but %1 file(s) stayed at their new names: another file now holds the old name.

%2

The undo log keeps these files. Move the other files out of the way and undo again.</source>
        <translation>Отмена завершена, но файлы (%1) остались с новыми именами: другой файл теперь носит старое имя.

%2

Журнал отмены хранит эти файлы. Уберите другие файлы с дороги и отмените снова.</translation>
    </message>
    <message>
        <source>Batch finished with errors. A CSV log has been saved in AppData.

Renamed: %1
Skipped as clashes: %2
Failed: %3

%4

The full list of failures: %5</source>
        <translation>Пакет завершён с ошибками. Журнал CSV сохранён в AppData.

Переименовано: %1
Пропущено из-за конфликтов: %2
С ошибкой: %3

%4

Полный список ошибок: %5</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <translation>То же новое имя, что в строке %1</translation>
    </message>
    <message>
        <source>A file of this name is already there</source>
        <translation>Файл с таким именем уже есть</translation>
    </message>
    <message>
        <source>Name too long for the file system</source>
        <translation>Имя слишком длинное для файловой системы</translation>
    </message>
    <message>
        <source>Empty name</source>
        <translation>Пустое имя</translation>
    </message>
    <message>
        <source>No preview yet</source>
        <translation>Предпросмотра ещё нет</translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <translation>
            <numerusform>%n слишком длинное</numerusform>
            <numerusform>%n слишком длинных</numerusform>
            <numerusform>%n слишком длинных</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <translation>
            <numerusform>%n пустое</numerusform>
            <numerusform>%n пустых</numerusform>
            <numerusform>%n пустых</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not built</source>
        <translation>
            <numerusform>%n не построено</numerusform>
            <numerusform>%n не построено</numerusform>
            <numerusform>%n не построено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>%n без изменений</numerusform>
            <numerusform>%n без изменений</numerusform>
            <numerusform>%n без изменений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>%n готово</numerusform>
            <numerusform>%n готово</numerusform>
            <numerusform>%n готово</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Proceed to rename files as shown in the preview?</source>
        <translation>Переименовать файлы, как показано в предпросмотре?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be renamed.</source>
        <translation>
            <numerusform>%n файл будет переименован.</numerusform>
            <numerusform>%n файла будут переименованы.</numerusform>
            <numerusform>%n файлов будут переименованы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n файл будет скопирован.</numerusform>
            <numerusform>%n файла будут скопированы.</numerusform>
            <numerusform>%n файлов будут скопированы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be moved.</source>
        <translation>
            <numerusform>%n файл будет перемещён.</numerusform>
            <numerusform>%n файла будут перемещены.</numerusform>
            <numerusform>%n файлов будут перемещены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) keep their name.</source>
        <translation>
            <numerusform>%n файл сохранит своё имя.</numerusform>
            <numerusform>%n файла сохранят свои имена.</numerusform>
            <numerusform>%n файлов сохранят свои имена.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo completed for %1 batch(es).</source>
        <translation>Отменено пакетов: %1.</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>Файлов: %1</translation>
    </message>
    <message>
        <source>renamed in place</source>
        <translation>переименованы на месте</translation>
    </message>
    <message>
        <source>copied or moved</source>
        <translation>скопированы или перемещены</translation>
    </message>
    <message>
        <source>No date taken</source>
        <translation>Нет даты съёмки</translation>
    </message>
    <message>
        <source>No value for %1</source>
        <translation>Нет значения для %1</translation>
    </message>
    <message>
        <source>Ready (row %1 has the same new name)</source>
        <translation>Готово (у строки %1 то же новое имя)</translation>
    </message>
    <message>
        <source>Will be named %1 (%2)</source>
        <translation>Получит имя %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Пропущен: %1</translation>
    </message>
    <message>
        <source>Overwrites the file there</source>
        <translation>Перезаписывает имеющийся файл</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Не включён: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without a value</source>
        <translation>
            <numerusform>%n без значения</numerusform>
            <numerusform>%n без значения</numerusform>
            <numerusform>%n без значения</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n numbered</source>
        <translation>
            <numerusform>%n с номером</numerusform>
            <numerusform>%n с номером</numerusform>
            <numerusform>%n с номером</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwrite(s)</source>
        <translation>
            <numerusform>%n перезапись</numerusform>
            <numerusform>%n перезаписи</numerusform>
            <numerusform>%n перезаписей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n пропуск</numerusform>
            <numerusform>%n пропуска</numerusform>
            <numerusform>%n пропусков</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2: %3</source>
        <translation>строка %1: %2: %3</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 байт)</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) cannot be used; nothing was renamed:</source>
        <translation>
            <numerusform>%n новое имя нельзя использовать; ничего не переименовано:</numerusform>
            <numerusform>%n новых имени нельзя использовать; ничего не переименовано:</numerusform>
            <numerusform>%n новых имён нельзя использовать; ничего не переименовано:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out because their new name cannot be used:</source>
        <translation>
            <numerusform>%n файл не включён, потому что его новое имя нельзя использовать:</numerusform>
            <numerusform>%n файла не включены, потому что их новые имена нельзя использовать:</numerusform>
            <numerusform>%n файлов не включены, потому что их новые имена нельзя использовать:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them get a number, their name being taken.</source>
        <translation>
            <numerusform>%n из них получит номер: имя занято.</numerusform>
            <numerusform>%n из них получат номера: имена заняты.</numerusform>
            <numerusform>%n из них получат номера: имена заняты.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them replace the file of that name.</source>
        <translation>
            <numerusform>%n из них заменит файл с этим именем.</numerusform>
            <numerusform>%n из них заменят файлы с этими именами.</numerusform>
            <numerusform>%n из них заменят файлы с этими именами.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are skipped, their name being taken.</source>
        <translation>
            <numerusform>%n файл будет пропущен: его имя занято.</numerusform>
            <numerusform>%n файла будут пропущены: их имена заняты.</numerusform>
            <numerusform>%n файлов будут пропущены: их имена заняты.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out: %1.</source>
        <translation>
            <numerusform>%n файл не включён: %1.</numerusform>
            <numerusform>%n файла не включены: %1.</numerusform>
            <numerusform>%n файлов не включены: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Same new name as %1</source>
        <translation>То же новое имя, что у %1</translation>
    </message>
    <message>
        <source>Ready (%1 has the same new name)</source>
        <translation>Готово (у %1 то же новое имя)</translation>
    </message>
    <message numerus="yes">
        <source>+ %n companion file(s)</source>
        <translation>
            <numerusform>+ %n сопутствующий файл</numerusform>
            <numerusform>+ %n сопутствующих файла</numerusform>
            <numerusform>+ %n сопутствующих файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out by you</source>
        <translation>Не включён по вашему выбору</translation>
    </message>
    <message numerus="yes">
        <source>%n left out by you</source>
        <translation>
            <numerusform>%n не включён по вашему выбору</numerusform>
            <numerusform>%n не включены по вашему выбору</numerusform>
            <numerusform>%n не включены по вашему выбору</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out by you.</source>
        <translation>
            <numerusform>%n файл не включён по вашему выбору.</numerusform>
            <numerusform>%n файла не включены по вашему выбору.</numerusform>
            <numerusform>%n файлов не включены по вашему выбору.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>/undo cannot be combined with /dryrun: an undo cannot be tried out.</source>
        <translation>/undo нельзя сочетать с /dryrun: отмену нельзя опробовать.</translation>
    </message>
    <message>
        <source>/undo takes no files or folders: it reverts the last batch from its undo log.</source>
        <translation>/undo не принимает файлы или папки: он отменяет последний пакет по его журналу отмены.</translation>
    </message>
    <message>
        <source>/descending needs /sort=name, date or size.</source>
        <translation>/descending требует /sort=name, date или size.</translation>
    </message>
    <message>
        <source>/undo-history only lists the batches that can be undone: give it nothing else.</source>
        <translation>/undo-history лишь перечисляет пакеты, которые можно отменить: больше ничего не указывайте.</translation>
    </message>
    <message>
        <source>No files or folders given.</source>
        <translation>Не указаны файлы или папки.</translation>
    </message>
    <message>
        <source>File or folder not found: %1</source>
        <translation>Файл или папка не найдены: %1</translation>
    </message>
    <message>
        <source>These files or folders could not be read, so their files were left out:
%1</source>
        <translation>Эти файлы или папки не удалось прочитать, поэтому их файлы пропущены:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) have _ in place of %1: the target drive refuses these characters.</source>
        <translation>
            <numerusform>%n новое имя содержит _ вместо %1: целевой диск не принимает эти символы.</numerusform>
            <numerusform>%n новых имени содержат _ вместо %1: целевой диск не принимает эти символы.</numerusform>
            <numerusform>%n новых имён содержат _ вместо %1: целевой диск не принимает эти символы.</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder not found:
%1</source>
        <translation>Файл или папка не найдены:
%1</translation>
    </message>
    <message>
        <source>/onError takes stop or skip, not &quot;%1&quot;.</source>
        <translation>/onError принимает stop или skip, а не «%1».</translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>--%1 принимает целое число, а не «%2».</translation>
    </message>
    <message>
        <source>--%1 takes true or false, not &quot;%2&quot;.</source>
        <translation>--%1 принимает true или false, а не «%2».</translation>
    </message>
    <message>
        <source>--%1 takes %2 (or 0 to %3), not &quot;%4&quot;.</source>
        <translation>--%1 принимает %2 (или от 0 до %3), а не «%4».</translation>
    </message>
    <message>
        <source>run one batch from the command line</source>
        <translation>выполнить один пакет из командной строки</translation>
    </message>
    <message>
        <source>no window and no message boxes; messages are printed
(information to stdout, warnings and errors to stderr)</source>
        <translation>без окна и без окон сообщений; сообщения печатаются
(сведения в stdout, предупреждения и ошибки в stderr)</translation>
    </message>
    <message>
        <source>build the preview only; touch no file. With /quiet the
preview is printed: original path, TAB, new name, one
line per file (TAB, CR, LF and \ written as \t \r \n \\)</source>
        <translation>только построить предпросмотр; ни один файл не трогается.
С /quiet предпросмотр печатается: исходный путь, TAB, новое
имя, по строке на файл (TAB, CR, LF и \ пишутся как \t \r \n \\)</translation>
    </message>
    <message>
        <source>find and replace with regular expressions</source>
        <translation>найти и заменить с регулярными выражениями</translation>
    </message>
    <message>
        <source>revert the last batch from its undo log instead; a file
now standing at an old name is never replaced: that file
stays at its new name and its line stays in the log</source>
        <translation>вместо этого отменить последний пакет по его журналу; файл,
который теперь стоит на старом имени, никогда не заменяется:
он остаётся с новым именем, а его строка остаётся в журнале</translation>
    </message>
    <message>
        <source>list the batches that can still be undone, newest first
(the last 20; older ones are reverted from the window)</source>
        <translation>перечислить пакеты, которые ещё можно отменить, сначала новые
(последние 20; более старые отменяются из окна)</translation>
    </message>
    <message>
        <source>with /sort: the other way round</source>
        <translation>с /sort: в обратном порядке</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>показать этот текст</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>name pattern, e.g. {counter}_{name} or {taken:yyyymmdd_hhnnss};
the keywords are listed in the window&apos;s pattern help (the
&quot;?&quot; button beside the pattern)</source>
        <translation>шаблон имени, например {counter}_{name} или {taken:yyyymmdd_hhnnss};
ключевые слова перечислены в справке по шаблону в окне
(кнопка «?» рядом с шаблоном)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>first counter value</source>
        <translation>первое значение счётчика</translation>
    </message>
    <message>
        <source>counter digits (1 to 10)</source>
        <translation>цифр в счётчике (от 1 до 10)</translation>
    </message>
    <message>
        <source>lower|upper|title|sentence</source>
        <translation>lower|upper|title|sentence</translation>
    </message>
    <message>
        <source>case of the new names, in every alphabet: title makes
each word&apos;s first letter upper case, sentence only the
name&apos;s first letter (other: unchanged)</source>
        <translation>регистр новых имён, в любом алфавите: title делает первую
букву каждого слова заглавной, sentence только первую букву
имени (другое: без изменений)</translation>
    </message>
    <message>
        <source>text to find in the new names</source>
        <translation>текст для поиска в новых именах</translation>
    </message>
    <message>
        <source>its replacement</source>
        <translation>его замена</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>РАСШ</translation>
    </message>
    <message>
        <source>new extension (empty: keep the extension)</source>
        <translation>новое расширение (пусто: сохранить расширение)</translation>
    </message>
    <message>
        <source>skip|overwrite|number</source>
        <translation>skip|overwrite|number</translation>
    </message>
    <message>
        <source>when the target exists (default: number)</source>
        <translation>если цель существует (по умолчанию: number)</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>load a preset first; absent options then keep its values</source>
        <translation>сначала загрузить предустановку; отсутствующие параметры сохраняют её значения</translation>
    </message>
    <message>
        <source>stop|skip</source>
        <translation>stop|skip</translation>
    </message>
    <message>
        <source>when a file cannot be renamed: stop there (default),
or skip it, go on, and list the failures at the end</source>
        <translation>если файл не удаётся переименовать: остановиться (по умолчанию)
или пропустить его, продолжить и перечислить ошибки в конце</translation>
    </message>
    <message>
        <source>PATTERNS</source>
        <translation>ШАБЛОНЫ</translation>
    </message>
    <message>
        <source>take only the files of folders that fit one of the
patterns, e.g. &quot;*.jpg;*.png&quot; (* any text, ? one
character, case ignored)</source>
        <translation>брать только файлы папок, подходящие под один из шаблонов,
например &quot;*.jpg;*.png&quot; (* любой текст, ? один символ,
без учёта регистра)</translation>
    </message>
    <message>
        <source>rename the folders given themselves, not their files
(with --includeSubfolders=true every folder below them
too; the deepest are renamed first). Folders are renamed
in place only: copy and move refuse them.</source>
        <translation>переименовать сами указанные папки, а не их файлы
(с --includeSubfolders=true также каждую папку под ними;
сначала самые глубокие). Папки переименовываются только
на месте: копирование и перемещение их не принимают.</translation>
    </message>
    <message>
        <source>The switch /%1 takes no value.</source>
        <translation>Переключатель /%1 не принимает значения.</translation>
    </message>
    <message>
        <source>The option /%1 needs a value: /%1=VALUE.</source>
        <translation>Параметру /%1 нужно значение: /%1=ЗНАЧЕНИЕ.</translation>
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
        <translation>Использование: morvane [ФАЙЛ|ПАПКА...]
               morvane /cli [/quiet] [ПАРАМЕТРЫ] ФАЙЛ|ПАПКА...
               morvane /cli [/quiet] /undo
               morvane /cli [/quiet] /undo-history

Переименовывает файлы пакетом. Без /cli открывается окно с указанными
файлами и папками. С /cli один пакет выполняется без вопросов: параметры
применяются, строится предпросмотр и применяются новые имена.
</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Переключатели:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Folders as items:</source>
        <translation>Папки как элементы:</translation>
    </message>
    <message>
        <source>Preset keys, applied after /preset= and before the options above:</source>
        <translation>Ключи предустановки, применяются после /preset= и до параметров выше:</translation>
    </message>
    <message>
        <source>The preset keys %1 are the options of the same name above.
</source>
        <translation>Ключи предустановки %1 — это одноимённые параметры выше.
</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Предупреждение: </translation>
    </message>
    <message>
        <source>Try &apos;morvane --help&apos; for more information.
</source>
        <translation>Подробнее: «morvane --help».
</translation>
    </message>
    <message>
        <source>/quiet runs a batch only together with /cli.</source>
        <translation>/quiet выполняет пакет только вместе с /cli.</translation>
    </message>
    <message>
        <source>Error: cannot write to standard output.
</source>
        <translation>Ошибка: не удаётся писать в стандартный вывод.
</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n файл, уже бывший в списке, не добавлен повторно.</numerusform>
            <numerusform>%n файла, уже бывшие в списке, не добавлены повторно.</numerusform>
            <numerusform>%n файлов, уже бывших в списке, не добавлены повторно.</numerusform>
        </translation>
    </message>
    <message>
        <source>These were left out because they are not regular files (a broken link, a FIFO):
%1</source>
        <translation>Они не включены, потому что это не обычные файлы (битая ссылка, FIFO):
%1</translation>
    </message>
    <message>
        <source>Unknown option --%1</source>
        <translation>Неизвестный параметр --%1</translation>
    </message>
    <message>
        <source>Unknown sort key &quot;%1&quot;: use /sort=name, date, size, taken or none.</source>
        <translation>Неизвестный ключ сортировки «%1»: используйте /sort=name, date, size, taken или none.</translation>
    </message>
    <message>
        <source>--%1 takes [+|-][D ]HH:MM[:SS], e.g. +01:30 or &quot;-1 00:00&quot;, not &quot;%2&quot;.</source>
        <translation>--%1 принимает [+|-][Д ]ЧЧ:ММ[:СС], например +01:30 или «-1 00:00», а не «%2».</translation>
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
        <translation>порядок файлов перед нумерацией:
name как файловые менеджеры показывают имена (без учёта
регистра, числа по значению), date последней записи, size
в байтах, taken дата съёмки фото или видео (файлы без неё
в конце, по времени из --takenFallback, если задано); при
равенстве по имени. none (по умолчанию) сохраняет заданный
порядок, файлы каждой папки по имени</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) are not valid UTF-8 and show their bytes as \xE9; --fromEncoding=cp1252 (or latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) reads them as text.</source>
        <translation>
            <numerusform>Имён не в корректной UTF-8: %n; их байты показаны как \xE9. --fromEncoding=cp1252 (или latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) читает их как текст.</numerusform>
            <numerusform>Имён не в корректной UTF-8: %n; их байты показаны как \xE9. --fromEncoding=cp1252 (или latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) читает их как текст.</numerusform>
            <numerusform>Имён не в корректной UTF-8: %n; их байты показаны как \xE9. --fromEncoding=cp1252 (или latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) читает их как текст.</numerusform>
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
Любой переключатель и параметр можно также писать как --имя или
--имя=значение, в любом регистре. Прочие аргументы — файлы (добавляются)
и папки (добавляются их файлы; с подпапками, если так сказано в
предустановке). Путь, имя которого похоже на параметр, например /pattern=x,
можно записать как /./pattern=x, и любой аргумент после -- — это путь.
Папка назначения — полный путь или начинается с ~/ для домашней папки.

Символические ссылки переименовываются и перемещаются как ссылки.
Копирование в папку копирует файл, на который указывает ссылка, как cp.
Одновременно выполняется только один пакет или одна отмена.

Новые имена сохраняют : ? * &lt; &gt; | &quot; \ там, где их принимает целевая
файловая система (ext4, btrfs, XFS, tmpfs); на FAT, exFAT, NTFS и общих
ресурсах SMB они становятся _ (с сообщением до любого перемещения), а
--windowsSafe=true заменяет их везде. / и управляющие символы всегда
становятся _.
--transliterate=true записывает каждое имя простыми латинскими буквами;
--normalize=nfc|nfd хранит диакритику составной или разложенной (none:
как в каждом имени); поиск и замена находят обе формы одинаково.
--counterPerFolder=true начинает {counter} заново в каждой папке.
Имена не в UTF-8 показывают чужие байты как \xE9 и сохраняют их, пока
их не переименуют; --fromEncoding=cp1252|latin1|cp437|cp850|
shift_jis|gbk|big5|koi8-r читает их как текст: caf\xE9.txt станет café.txt.

Код выхода: 0 всё сделано, 1 что-то отклонено, не включено или отменено, 2 ошибка использования.
</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Ready: %1 become _ here (the drive refuses them)</source>
        <translation>Готово: %1 здесь становятся _ (диск их не принимает)</translation>
    </message>
    <message>
        <source>Error in regular expression at offset %1: %2</source>
        <translation>Ошибка в регулярном выражении в позиции %1: %2</translation>
    </message>
    <message>
        <source>Photo metadata, audio tags and picture sizes cannot be read: the module morvane-metadata.so could not be loaded (%1)</source>
        <translation>Не удаётся прочитать метаданные фото, аудиотеги и размеры изображений: модуль morvane-metadata.so не загружен (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не удаётся прочитать файл «%1». %2</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Для символа Юникода нет соответствия в целевой многобайтовой кодовой странице</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>Недопустимые символы в пути</translation>
    </message>
    <message>
        <source>No files loaded. Add files first.</source>
        <translation>Файлы не загружены. Сначала добавьте файлы.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be named exactly: its name is not valid UTF-8 text</source>
        <translation>«%1» нельзя назвать точно: его имя — не допустимый текст UTF-8</translation>
    </message>
    <message>
        <source>%1 is not a keyword: it stays as typed</source>
        <translation>%1 — не ключевое слово: остаётся как написано</translation>
    </message>
    <message>
        <source>%1 has no closing brace: it stays as typed</source>
        <translation>У %1 нет закрывающей скобки: остаётся как написано</translation>
    </message>
    <message>
        <source>The counter reaches %1 at row %2, more than its %3 digit(s): set the digits to %4 to keep the names in order</source>
        <translation>Счётчик достигает %1 в строке %2, больше своих %3 цифр: задайте %4 цифр, чтобы имена шли по порядку</translation>
    </message>
    <message>
        <source>No date taken: the modified time is used</source>
        <translation>Нет даты съёмки: используется время изменения</translation>
    </message>
    <message>
        <source>No date taken: the creation time is used</source>
        <translation>Нет даты съёмки: используется время создания</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>Не UTF-8</translation>
    </message>
</context>
<context>
    <name>PatternHelp</name>
    <message>
        <source>{name:1:8} - substring of the original name</source>
        <translation>{name:1:8} - часть исходного имени</translation>
    </message>
    <message>
        <source>{imgw}/{imgh} - image width/height when available</source>
        <translation>{imgw}/{imgh} - ширина/высота изображения, если известны</translation>
    </message>
    <message>
        <source>{taken} - date taken, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} formatted</source>
        <translation>{taken} - дата съёмки, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} с форматом</translation>
    </message>
    <message>
        <source>{camera} - make and model; {make}, {model}, {lens}, {iso}</source>
        <translation>{camera} - производитель и модель; {make}, {model}, {lens}, {iso}</translation>
    </message>
    <message>
        <source>{exif:Exif.Photo.FNumber} - any Exif, IPTC or XMP key</source>
        <translation>{exif:Exif.Photo.FNumber} - любой ключ Exif, IPTC или XMP</translation>
    </message>
    <message>
        <source>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</source>
        <translation>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</translation>
    </message>
    <message>
        <source>{name} - file name after string replacement</source>
        <translation>{name} - имя файла после замены текста</translation>
    </message>
    <message>
        <source>{list} - imported name list entry</source>
        <translation>{list} - запись импортированного списка имён</translation>
    </message>
    <message>
        <source>{ext} - original file extension without dot</source>
        <translation>{ext} - исходное расширение файла без точки</translation>
    </message>
    <message>
        <source>{counter} - auto-increment number</source>
        <translation>{counter} - автоматически увеличиваемое число</translation>
    </message>
    <message>
        <source>{date} - current date</source>
        <translation>{date} - текущая дата</translation>
    </message>
    <message>
        <source>{time} - current time</source>
        <translation>{time} - текущее время</translation>
    </message>
    <message>
        <source>{created} - file creation date</source>
        <translation>{created} - дата создания файла</translation>
    </message>
    <message>
        <source>{modified} - file modification date</source>
        <translation>{modified} - дата изменения файла</translation>
    </message>
    <message>
        <source>{parent}/{folder} - parent folder name</source>
        <translation>{parent}/{folder} - имя родительской папки</translation>
    </message>
    <message>
        <source>{size} - file size in bytes</source>
        <translation>{size} - размер файла в байтах</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>The file &quot;%1&quot; is not UTF-8 text</source>
        <translation>Файл «%1» — не текст UTF-8</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не удаётся прочитать файл «%1». %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a preset</source>
        <translation>Файл «%1» слишком велик для предустановки</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удаётся записать файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>PreviewStatus</name>
    <message>
        <source>Preview out of date: press Preview (F5), or Rename to rebuild it and confirm</source>
        <translation>Предпросмотр устарел: нажмите «Предпросмотр» (F5) или «Переименовать», чтобы перестроить его и подтвердить</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>This version of the software is out of date. You must download the current version %1 to continue using the software.</source>
        <translation>Эта версия программы устарела. Чтобы продолжить работу, загрузите текущую версию %1.</translation>
    </message>
    <message>
        <source>The new version %1 is available</source>
        <translation>Доступна новая версия %1</translation>
    </message>
    <message>
        <source>What&apos;s new:</source>
        <translation>Что нового:</translation>
    </message>
</context>
<context>
    <name>morvane::AppTexts</name>
    <message>
        <source>add files</source>
        <translation>добавить файлы</translation>
    </message>
    <message>
        <source>add a folder</source>
        <translation>добавить папку</translation>
    </message>
    <message>
        <source>preview the new names</source>
        <translation>предпросмотр новых имён</translation>
    </message>
    <message>
        <source>rename the files</source>
        <translation>переименовать файлы</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <translation>отменить последнее переименование</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>настройки</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>эта справка</translation>
    </message>
    <message>
        <source>remove the selected files from the list</source>
        <translation>убрать выбранные файлы из списка</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Сочетания клавиш:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Сайт: %1</translation>
    </message>
    <message>
        <source>This software is protected by copyright law and international treaties. </source>
        <translation>Эта программа защищена законом об авторском праве и международными договорами. </translation>
    </message>
    <message>
        <source>Unauthorised reproduction or distribution of this program, or any portion of it, </source>
        <translation>Незаконное воспроизведение или распространение этой программы или любой её части </translation>
    </message>
    <message>
        <source>may result in severe civil and criminal penalties, and will be prosecuted </source>
        <translation>может повлечь суровую гражданскую и уголовную ответственность и будет преследоваться </translation>
    </message>
    <message>
        <source>to the maximum extent possible under the law.</source>
        <translation>в полной мере, допускаемой законом.</translation>
    </message>
    <message>
        <source>Copyright (c) %1 Quenzel. All rights reserved.</source>
        <translation>Copyright (c) %1 Quenzel. Все права защищены.</translation>
    </message>
    <message>
        <source>Pattern defines how the new file name will be built.</source>
        <translation>Шаблон задаёт, как будет построено новое имя файла.</translation>
    </message>
    <message>
        <source>You can combine plain text with keywords in braces.</source>
        <translation>Можно сочетать обычный текст с ключевыми словами в фигурных скобках.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Примеры:</translation>
    </message>
    <message>
        <source>Supported keywords:</source>
        <translation>Поддерживаемые ключевые слова:</translation>
    </message>
    <message>
        <source>Formatting examples:</source>
        <translation>Примеры форматирования:</translation>
    </message>
    <message>
        <source>Photo metadata (JPEG, TIFF, PNG, raw; empty when absent):</source>
        <translation>Метаданные фото (JPEG, TIFF, PNG, raw; пусто, если их нет):</translation>
    </message>
    <message>
        <source>Audio tags (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</source>
        <translation>Аудиотеги (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</translation>
    </message>
</context>
<context>
    <name>morvane::CommandBar</name>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Добавить папку...</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>Убрать выбранные</translation>
    </message>
    <message>
        <source>Preview Result</source>
        <translation>Предпросмотр результата</translation>
    </message>
    <message>
        <source>Rename Files!</source>
        <translation>Переименовать файлы!</translation>
    </message>
    <message>
        <source>Undo Last Rename</source>
        <translation>Отменить последнее переименование</translation>
    </message>
    <message>
        <source>Undo history...</source>
        <translation>Журнал отмены...</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Сохранить предустановку</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Загрузить предустановку</translation>
    </message>
    <message>
        <source>Load Name List</source>
        <translation>Загрузить список имён</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Живой предпросмотр</translation>
    </message>
    <message>
        <source>Live preview: rebuild the preview as rules, files or their order change</source>
        <translation>Живой предпросмотр: перестраивать предпросмотр при изменении правил, файлов или их порядка</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Только проблемы</translation>
    </message>
    <message>
        <source>Show only rows that would not land as previewed</source>
        <translation>Показывать только строки, которые не получатся как в предпросмотре</translation>
    </message>
    <message>
        <source>Rename folders</source>
        <translation>Переименовать папки</translation>
    </message>
    <message>
        <source>Rename folders: added and dropped folders are renamed themselves, not their files (with Include subfolders, every folder below them too)</source>
        <translation>Переименовать папки: переименовываются сами добавленные и перетащенные папки, а не их файлы (с «Включая подпапки» — и каждая папка под ними)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Включая подпапки</translation>
    </message>
    <message>
        <source>Folders added or dropped bring the files of their subfolders too</source>
        <translation>Добавленные или перетащенные папки приносят и файлы своих подпапок</translation>
    </message>
    <message>
        <source>Folder mask: *.jpg;*.png</source>
        <translation>Маска папки: *.jpg;*.png</translation>
    </message>
    <message>
        <source>Only files of added or dropped folders that fit one of these patterns (separated by &quot;;&quot;, * any text, ? one character, letter case ignored); empty takes every file</source>
        <translation>Только файлы добавленных или перетащенных папок, подходящие под один из этих шаблонов (через «;», * любой текст, ? один символ, без учёта регистра); пустая берёт все файлы</translation>
    </message>
    <message>
        <source>Folder mask</source>
        <translation>Маска папки</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Другие команды</translation>
    </message>
</context>
<context>
    <name>morvane::Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>morvane::FileAdder</name>
    <message>
        <source>Select files to add</source>
        <translation>Выберите файлы для добавления</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... и ещё %1</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:

%1</source>
        <translation>Эти папки не удалось прочитать, поэтому их файлы не добавлены:

%1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file name(s) are not valid UTF-8 and cannot be renamed safely, so they were skipped:

%1</source>
        <translation>
            <numerusform>%n имя файла — не допустимый UTF-8, и его нельзя безопасно переименовать, поэтому оно пропущено:

%1</numerusform>
            <numerusform>%n имени файлов — не допустимый UTF-8, и их нельзя безопасно переименовать, поэтому они пропущены:

%1</numerusform>
            <numerusform>%n имён файлов — не допустимый UTF-8, и их нельзя безопасно переименовать, поэтому они пропущены:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n файл, уже бывший в списке, не добавлен повторно.</numerusform>
            <numerusform>%n файла, уже бывшие в списке, не добавлены повторно.</numerusform>
            <numerusform>%n файлов, уже бывших в списке, не добавлены повторно.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>morvane::FileListModel</name>
    <message>
        <source>Old: %1
New: %2</source>
        <translation>Было: %1
Станет: %2</translation>
    </message>
    <message>
        <source>Original Name</source>
        <translation>Исходное имя</translation>
    </message>
    <message>
        <source>New Name (preview)</source>
        <translation>Новое имя (предпросмотр)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопирован</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Перемещён</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Переименован</translation>
    </message>
    <message>
        <source>Skipped: its name was taken</source>
        <translation>Пропущен: имя было занято</translation>
    </message>
    <message>
        <source>Left out: its new name could not be used</source>
        <translation>Не включён: новое имя нельзя было использовать</translation>
    </message>
    <message>
        <source>Not renamed: the batch stopped or failed here</source>
        <translation>Не переименован: пакет остановился или завершился ошибкой здесь</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Дата съёмки</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Изменено вручную</translation>
    </message>
</context>
<context>
    <name>morvane::FileListView</name>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>The files to rename with their new names; Delete removes the selected ones</source>
        <translation>Файлы для переименования с их новыми именами; Delete убирает выбранные</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Убрать выбранные</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Drop files or folders here, or press Ctrl+O / Ctrl+Shift+O</source>
        <translation>Перетащите сюда файлы или папки либо нажмите Ctrl+O / Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Дата съёмки</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Не включать</translation>
    </message>
    <message>
        <source>Take part</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Reset name</source>
        <translation>Сбросить имя</translation>
    </message>
</context>
<context>
    <name>morvane::HelpBrowser</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Pattern and keywords</source>
        <translation>Шаблон и ключевые слова</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Командная строка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>morvane::HomePageLink</name>
    <message>
        <source>Opens the program&apos;s home page in the web browser</source>
        <translation>Открывает сайт программы в браузере</translation>
    </message>
</context>
<context>
    <name>morvane::InstallerDownload</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удаётся записать файл «%1». %2</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2 and redirected to %3.</source>
        <translation>Сервер ответил HTTP %1 %2 и перенаправил на %3.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2.</source>
        <translation>Сервер ответил HTTP %1 %2.</translation>
    </message>
    <message>
        <source>Cannot find downloaded file.</source>
        <translation>Не удаётся найти загруженный файл.</translation>
    </message>
</context>
<context>
    <name>morvane::MainWindow</name>
    <message>
        <source>An unexpected error stopped the operation</source>
        <translation>Непредвиденная ошибка остановила операцию</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Файлов: %1</translation>
    </message>
    <message>
        <source>Nothing to rename. Add files and build a preview first.</source>
        <translation>Нечего переименовывать. Сначала добавьте файлы и постройте предпросмотр.</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>Журнал отмены в AppData не найден.</translation>
    </message>
    <message>
        <source>Undo the %1 newest batch(es), newest first?</source>
        <translation>Отменить последние пакеты (%1), начиная с самого нового?</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Выберите папку назначения</translation>
    </message>
</context>
<context>
    <name>morvane::NewVersionDialog</name>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
</context>
<context>
    <name>morvane::OperationPanel</name>
    <message>
        <source>Rename in place</source>
        <translation>Переименовать на месте</translation>
    </message>
    <message>
        <source>Copy to folder</source>
        <translation>Копировать в папку</translation>
    </message>
    <message>
        <source>MOVE to folder</source>
        <translation>ПЕРЕМЕСТИТЬ в папку</translation>
    </message>
    <message>
        <source>Destinati&amp;on:</source>
        <translation>Назна&amp;чение:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Выберите папку назначения</translation>
    </message>
    <message>
        <source>Op&amp;eration:</source>
        <translation>Опера&amp;ция:</translation>
    </message>
    <message>
        <source>Copy 1 file</source>
        <translation>Копировать 1 файл</translation>
    </message>
    <message>
        <source>Copy %1 files</source>
        <translation>Копировать файлы: %1</translation>
    </message>
    <message>
        <source>Move 1 file</source>
        <translation>Переместить 1 файл</translation>
    </message>
    <message>
        <source>Move %1 files</source>
        <translation>Переместить файлы: %1</translation>
    </message>
    <message>
        <source>Rename 1 file</source>
        <translation>Переименовать 1 файл</translation>
    </message>
    <message>
        <source>Rename %1 files</source>
        <translation>Переименовать файлы: %1</translation>
    </message>
</context>
<context>
    <name>morvane::RuleFiles</name>
    <message>
        <source>Preset JSON (*.json)</source>
        <translation>Предустановка JSON (*.json)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv);;All files (*)</source>
        <translation>Список имён (*.txt *.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv)</source>
        <translation>Список имён (*.txt *.csv)</translation>
    </message>
</context>
<context>
    <name>morvane::RulePanel</name>
    <message>
        <source>&amp;Find in name:</source>
        <translation>&amp;Найти в имени:</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>&amp;Заменить на:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Keywords of the pattern</source>
        <translation>Ключевые слова шаблона</translation>
    </message>
    <message>
        <source>Pattern help</source>
        <translation>Справка по шаблону</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>&amp;Шаблон:</translation>
    </message>
    <message>
        <source>&amp;New extension:</source>
        <translation>&amp;Расширение:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>строчные</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>ПРОПИСНЫЕ</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Каждое Слово С Заглавной</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Как в предложении</translation>
    </message>
    <message>
        <source>&amp;Case:</source>
        <translation>Р&amp;егистр:</translation>
    </message>
    <message>
        <source>&amp;Insert text</source>
        <translation>&amp;Вставить текст</translation>
    </message>
    <message>
        <source>&amp;at position:</source>
        <translation>в &amp;позиции:</translation>
    </message>
    <message>
        <source>Remove fir&amp;st:</source>
        <translation>&amp;Удалить первые:</translation>
    </message>
    <message>
        <source>Remove &amp;last:</source>
        <translation>Удалить по&amp;следние:</translation>
    </message>
    <message>
        <source>Remove fro&amp;m position</source>
        <translation>У&amp;далить с позиции</translation>
    </message>
    <message>
        <source>Remove from</source>
        <translation>Удалить с</translation>
    </message>
    <message>
        <source>&amp;until position:</source>
        <translation>до поз&amp;иции:</translation>
    </message>
    <message>
        <source>&amp;Trim from text:</source>
        <translation>О&amp;брезать от:</translation>
    </message>
    <message>
        <source>Trim until te&amp;xt:</source>
        <translation>Обрезать д&amp;о:</translation>
    </message>
    <message>
        <source>Collapse &amp;double spaces</source>
        <translation>Сж&amp;ать двойные пробелы</translation>
    </message>
    <message>
        <source>Remove c&amp;haracters:</source>
        <translation>Удалить си&amp;мволы:</translation>
    </message>
    <message>
        <source>Add leading &amp;zeroes to the numbers. Digits count:</source>
        <translation>Дополнить числа ведущими нулями. Ци&amp;фр:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Insert a keyword at the cursor</source>
        <translation>Вставить ключевое слово в позицию курсора</translation>
    </message>
    <message>
        <source>Insert a keyword</source>
        <translation>Вставить ключевое слово</translation>
    </message>
    <message>
        <source>Name and extension</source>
        <translation>Имя и расширение</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Даты</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>File and picture size</source>
        <translation>Размер файла и изображения</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
</context>
<context>
    <name>morvane::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>If {counter} keyword is used in Pattern, then apply the following rules:</source>
        <translation>Если в шаблоне есть ключевое слово {counter}, применять следующие правила:</translation>
    </message>
    <message>
        <source>Counter &amp;start:</source>
        <translation>&amp;Начало счётчика:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>&amp;Цифр:</translation>
    </message>
    <message>
        <source>Restart in each f&amp;older</source>
        <translation>Заново в &amp;каждой папке</translation>
    </message>
    <message>
        <source>The counter starts again at its start value in each folder, in list order</source>
        <translation>Счётчик начинается заново со своего начального значения в каждой папке, в порядке списка</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Конфликт</translation>
    </message>
    <message>
        <source>If the file name already exists, then apply the following change:</source>
        <translation>Если файл с таким именем уже есть, применять следующее изменение:</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>&amp;Изменение:</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Use &amp;Regular Expressions</source>
        <translation>&amp;Регулярные выражения</translation>
    </message>
    <message>
        <source>Rename &amp;folders</source>
        <translation>Переименовывать &amp;папки</translation>
    </message>
    <message>
        <source>Added and dropped folders are renamed themselves, not their files</source>
        <translation>Переименовываются сами добавленные и перетащенные папки, а не их файлы</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Символы</translation>
    </message>
    <message>
        <source>&amp;Latin letters only</source>
        <translation>Только &amp;латинские буквы</translation>
    </message>
    <message>
        <source>Accents removed and other scripts spelt in Latin letters: Noël becomes Noel</source>
        <translation>Диакритика удаляется, другие письменности пишутся латиницей: Noël становится Noel</translation>
    </message>
    <message>
        <source>&amp;Windows-safe names</source>
        <translation>Имена, безопасные для &amp;Windows</translation>
    </message>
    <message>
        <source>Replace : ? * &lt; &gt; | &quot; \ by _ everywhere, for a USB stick or a Windows share; on drives that refuse them they are replaced anyway</source>
        <translation>Заменять : ? * &lt; &gt; | &quot; \ на _ везде, для USB-флешки или общей папки Windows; на дисках, которые их не принимают, они заменяются в любом случае</translation>
    </message>
    <message>
        <source>As each name has it</source>
        <translation>Как в каждом имени</translation>
    </message>
    <message>
        <source>Composed (NFC)</source>
        <translation>Составные (NFC)</translation>
    </message>
    <message>
        <source>Decomposed (NFD)</source>
        <translation>Разложенные (NFD)</translation>
    </message>
    <message>
        <source>How accented letters are stored in new names; macOS writes them decomposed</source>
        <translation>Как буквы с диакритикой хранятся в новых именах; macOS пишет их разложенными</translation>
    </message>
    <message>
        <source>&amp;Accents stored:</source>
        <translation>Хранение &amp;диакритики:</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Отметка времени</translation>
    </message>
    <message>
        <source>&amp;Update modified date/time</source>
        <translation>О&amp;бновлять дату/время изменения</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>System follows the desktop&apos;s light or dark colours</source>
        <translation>Системная следует светлым или тёмным цветам рабочего стола</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Тема:</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>When a file cannot be renamed:</source>
        <translation>Если файл не удаётся переименовать:</translation>
    </message>
    <message>
        <source>Stop (default)</source>
        <translation>Остановиться (по умолчанию)</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>Пропустить и продолжить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Auto-number</source>
        <translation>Нумеровать</translation>
    </message>
    <message>
        <source>Include &amp;hidden folders</source>
        <translation>Включая &amp;скрытые папки</translation>
    </message>
    <message>
        <source>With Include subfolders, folders whose name starts with &quot;.&quot; (.git, .cache) are entered too; renaming inside them can break the program that owns them</source>
        <translation>С «Включая подпапки» обходятся и папки, имя которых начинается с &quot;.&quot; (.git, .cache); переименование внутри них может сломать программу, которой они принадлежат</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Фото и видео</translation>
    </message>
    <message>
        <source>Show it as a problem</source>
        <translation>Показать как проблему</translation>
    </message>
    <message>
        <source>Use its modified time</source>
        <translation>Использовать время изменения</translation>
    </message>
    <message>
        <source>Use its creation time</source>
        <translation>Использовать время создания</translation>
    </message>
    <message>
        <source>What {taken} gives a file that has no date taken; the Status column says which rows use the file&apos;s time</source>
        <translation>Что даёт {taken} для файла без даты съёмки; столбец «Состояние» показывает строки, в которых используется время файла</translation>
    </message>
    <message>
        <source>Added to every {taken}, for a camera whose clock was wrong: [+|-][D ]HH:MM[:SS], e.g. +01:30 or -1 00:00</source>
        <translation>Прибавляется к каждому {taken}, если часы камеры шли неверно: [+|-][Д ]ЧЧ:ММ[:СС], например +01:30 или -1 00:00</translation>
    </message>
    <message>
        <source>Not a time shift, so none is applied. %1</source>
        <translation>Это не сдвиг времени, поэтому сдвиг не применяется. %1</translation>
    </message>
    <message>
        <source>When a file has no date taken:</source>
        <translation>Если у файла нет даты съёмки:</translation>
    </message>
    <message>
        <source>Shift date taken &amp;by:</source>
        <translation>Сд&amp;виг даты съёмки на:</translation>
    </message>
    <message>
        <source>Rename com&amp;panion files with their file</source>
        <translation>Переименовывать сопутствующие &amp;файлы</translation>
    </message>
    <message>
        <source>Sidecars beside a file with its name (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) get its new name and go where it goes</source>
        <translation>Сопутствующие файлы рядом с файлом, носящие его имя (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp), получают его новое имя и следуют за ним</translation>
    </message>
    <message>
        <source>Leave as they are</source>
        <translation>Оставить как есть</translation>
    </message>
    <message>
        <source>Windows Western (cp1252)</source>
        <translation>Windows западноевропейская (cp1252)</translation>
    </message>
    <message>
        <source>Latin-1 (ISO 8859-1)</source>
        <translation>Латиница-1 (ISO 8859-1)</translation>
    </message>
    <message>
        <source>DOS (cp437)</source>
        <translation>DOS (cp437)</translation>
    </message>
    <message>
        <source>DOS Western (cp850)</source>
        <translation>DOS западноевропейская (cp850)</translation>
    </message>
    <message>
        <source>Japanese (Shift JIS)</source>
        <translation>Японская (Shift JIS)</translation>
    </message>
    <message>
        <source>Chinese simplified (GBK)</source>
        <translation>Китайская упрощённая (GBK)</translation>
    </message>
    <message>
        <source>Chinese traditional (Big5)</source>
        <translation>Китайская традиционная (Big5)</translation>
    </message>
    <message>
        <source>Russian (KOI8-R)</source>
        <translation>Русская (KOI8-R)</translation>
    </message>
    <message>
        <source>Names shown with \xE9 come from an old system: read in its encoding, caf\xE9.txt becomes café.txt</source>
        <translation>Имена с \xE9 пришли из старой системы: в её кодировке caf\xE9.txt становится café.txt</translation>
    </message>
    <message>
        <source>&amp;Names not in UTF-8:</source>
        <translation>И&amp;мена не в UTF-8:</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBar</name>
    <message>
        <source>  Add the files</source>
        <translation>  Добавьте файлы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>  Working: %1 of %2</source>
        <translation>  Выполняется: %1 из %2</translation>
    </message>
</context>
<context>
    <name>morvane::Theme</name>
    <message>
        <source>The visual style &quot;%1&quot; cannot be applied: it is not among the program&apos;s resources. The default look is used.</source>
        <translation>Невозможно применить стиль «%1»: его нет среди ресурсов программы. Используется оформление по умолчанию.</translation>
    </message>
</context>
<context>
    <name>morvane::UndoHistoryDialog</name>
    <message>
        <source>Undo history</source>
        <translation>Журнал отмены</translation>
    </message>
    <message>
        <source>Newest first. Undoing a batch undoes every newer batch first, one after another.</source>
        <translation>Сначала новые. Отмена пакета сначала отменяет каждый более новый пакет, один за другим.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Rename in place</source>
        <translation>Переименовать на месте</translation>
    </message>
    <message>
        <source>Copy or move to folder</source>
        <translation>Копировать или переместить в папку</translation>
    </message>
    <message>
        <source>Undo through selected</source>
        <translation>Отменить до выбранного</translation>
    </message>
</context>
<context>
    <name>morvane::UpDownButtons</name>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
</context>
</TS>
