<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Batch</name>
    <message>
        <source>Please select a destination folder for Copy/Move mode.</source>
        <translation>Wybierz katalog docelowy dla trybu Kopiuj/Przenieś.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; is not a full path. Give it from the root, such as /home/you/Photos, or from your home folder, such as ~/Photos.</source>
        <translation>Katalog docelowy „%1” nie jest pełną ścieżką. Podaj go od katalogu głównego, np. /home/ty/Zdjęcia, lub od katalogu domowego, np. ~/Zdjęcia.</translation>
    </message>
    <message>
        <source>Please build preview first (click &quot;Preview Result&quot; button).</source>
        <translation>Najpierw utwórz podgląd (przycisk „Podgląd wyniku”).</translation>
    </message>
    <message>
        <source>Batch completed. A CSV log has been saved in AppData.</source>
        <translation>Operacja zakończona. Dziennik CSV został zapisany w AppData.</translation>
    </message>
    <message>
        <source>Batch cancelled after %1 of %2 file(s). A CSV log of what was done has been saved in AppData; Undo Last Rename reverts it.</source>
        <translation>Operację anulowano po %1 z %2 plików. Dziennik CSV z tym, co zrobiono, zapisano w AppData; „Cofnij ostatnią zmianę nazw” to odwraca.</translation>
    </message>
    <message>
        <source>Batch cancelled before any file was renamed.</source>
        <translation>Operację anulowano, zanim zmieniono nazwę jakiegokolwiek pliku.</translation>
    </message>
    <message>
        <source>Undo cancelled after %1 file(s). Undo Last Rename again puts back the rest.</source>
        <translation>Cofanie anulowano po plikach: %1. Ponowne „Cofnij ostatnią zmianę nazw” przywraca resztę.</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>Nie znaleziono podanego pliku</translation>
    </message>
    <message>
        <source>The specified path was not found</source>
        <translation>Nie znaleziono podanej ścieżki</translation>
    </message>
    <message>
        <source>The specified file already exists</source>
        <translation>Podany plik już istnieje</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n folder(s). Folders are renamed in place only: choose &quot;Rename in place&quot;, or remove the folders from the list. Nothing was copied or moved.</source>
        <translation>
            <numerusform>Lista zawiera %n katalog. Nazwy katalogów zmienia się tylko w miejscu: wybierz „Zmień nazwy w miejscu” albo usuń katalogi z listy. Niczego nie skopiowano ani nie przeniesiono.</numerusform>
            <numerusform>Lista zawiera %n katalogi. Nazwy katalogów zmienia się tylko w miejscu: wybierz „Zmień nazwy w miejscu” albo usuń katalogi z listy. Niczego nie skopiowano ani nie przeniesiono.</numerusform>
            <numerusform>Lista zawiera %n katalogów. Nazwy katalogów zmienia się tylko w miejscu: wybierz „Zmień nazwy w miejscu” albo usuń katalogi z listy. Niczego nie skopiowano ani nie przeniesiono.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>Plik zmienił się podczas kopiowania</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>Nie znaleziono dziennika cofania w AppData.</translation>
    </message>
    <message>
        <source>Undo completed for the last rename operation.</source>
        <translation>Cofnięto ostatnią zmianę nazw.</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Brak odwzorowania znaku Unicode w docelowej wielobajtowej stronie kodowej</translation>
    </message>
    <message>
        <source>The destination folder %1 cannot be created: %2</source>
        <translation>Nie można utworzyć katalogu docelowego %1: %2</translation>
    </message>
    <message>
        <source>Another batch is running</source>
        <translation>Trwa już inna operacja</translation>
    </message>
    <message>
        <source>Renaming %1 to %2</source>
        <translation>Zmiana nazwy %1 na %2</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>Przenoszenie %1 do %2</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>Kopiowanie %1 do %2</translation>
    </message>
    <message>
        <source>Moving %1 back to %2</source>
        <translation>Przenoszenie %1 z powrotem do %2</translation>
    </message>
    <message>
        <source>Locking %1</source>
        <translation>Blokowanie %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i %1 więcej</translation>
    </message>
    <message>
        <source>Undo finished, but %1 file(s) stayed at their new names: another file now holds the old name.

%2

The undo log keeps these files. Move the other files out of the way and undo again.</source>
        <translation>Cofanie zakończone, ale pliki (%1) pozostały pod nowymi nazwami: inny plik nosi teraz starą nazwę.

%2

Dziennik cofania zachowuje te pliki. Usuń inne pliki z drogi i cofnij ponownie.</translation>
    </message>
    <message>
        <source>Batch finished with errors. A CSV log has been saved in AppData.

Renamed: %1
Skipped as clashes: %2
Failed: %3

%4

The full list of failures: %5</source>
        <translation>Operacja zakończona z błędami. Dziennik CSV został zapisany w AppData.

Zmieniono nazwy: %1
Pominięte konflikty: %2
Nieudane: %3

%4

Pełna lista błędów: %5</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <translation>Ta sama nowa nazwa co w wierszu %1</translation>
    </message>
    <message>
        <source>A file of this name is already there</source>
        <translation>Plik o tej nazwie już istnieje</translation>
    </message>
    <message>
        <source>Name too long for the file system</source>
        <translation>Nazwa za długa dla systemu plików</translation>
    </message>
    <message>
        <source>Empty name</source>
        <translation>Pusta nazwa</translation>
    </message>
    <message>
        <source>No preview yet</source>
        <translation>Brak podglądu</translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <translation>
            <numerusform>%n za długa</numerusform>
            <numerusform>%n za długie</numerusform>
            <numerusform>%n za długich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <translation>
            <numerusform>%n pusta</numerusform>
            <numerusform>%n puste</numerusform>
            <numerusform>%n pustych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not built</source>
        <translation>
            <numerusform>%n nieutworzona</numerusform>
            <numerusform>%n nieutworzone</numerusform>
            <numerusform>%n nieutworzonych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>%n bez zmian</numerusform>
            <numerusform>%n bez zmian</numerusform>
            <numerusform>%n bez zmian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>%n gotowy</numerusform>
            <numerusform>%n gotowe</numerusform>
            <numerusform>%n gotowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... i %n więcej</numerusform>
            <numerusform>... i %n więcej</numerusform>
            <numerusform>... i %n więcej</numerusform>
        </translation>
    </message>
    <message>
        <source>Proceed to rename files as shown in the preview?</source>
        <translation>Zmienić nazwy plików tak, jak pokazuje podgląd?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be renamed.</source>
        <translation>
            <numerusform>%n plik otrzyma nową nazwę.</numerusform>
            <numerusform>%n pliki otrzymają nowe nazwy.</numerusform>
            <numerusform>%n plików otrzyma nowe nazwy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n plik zostanie skopiowany.</numerusform>
            <numerusform>%n pliki zostaną skopiowane.</numerusform>
            <numerusform>%n plików zostanie skopiowanych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be moved.</source>
        <translation>
            <numerusform>%n plik zostanie przeniesiony.</numerusform>
            <numerusform>%n pliki zostaną przeniesione.</numerusform>
            <numerusform>%n plików zostanie przeniesionych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) keep their name.</source>
        <translation>
            <numerusform>%n plik zachowuje nazwę.</numerusform>
            <numerusform>%n pliki zachowują nazwy.</numerusform>
            <numerusform>%n plików zachowuje nazwy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo completed for %1 batch(es).</source>
        <translation>Cofnięto operacje: %1.</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>Pliki: %1</translation>
    </message>
    <message>
        <source>renamed in place</source>
        <translation>zmiana nazwy w miejscu</translation>
    </message>
    <message>
        <source>copied or moved</source>
        <translation>kopiowanie lub przenoszenie</translation>
    </message>
    <message>
        <source>No date taken</source>
        <translation>Brak daty wykonania</translation>
    </message>
    <message>
        <source>No value for %1</source>
        <translation>Brak wartości dla %1</translation>
    </message>
    <message>
        <source>Ready (row %1 has the same new name)</source>
        <translation>Gotowe (wiersz %1 ma tę samą nową nazwę)</translation>
    </message>
    <message>
        <source>Will be named %1 (%2)</source>
        <translation>Otrzyma nazwę %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Pominięty: %1</translation>
    </message>
    <message>
        <source>Overwrites the file there</source>
        <translation>Nadpisuje istniejący plik</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Pominięty przy zmianie: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without a value</source>
        <translation>
            <numerusform>%n bez wartości</numerusform>
            <numerusform>%n bez wartości</numerusform>
            <numerusform>%n bez wartości</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n numbered</source>
        <translation>
            <numerusform>%n numerowany</numerusform>
            <numerusform>%n numerowane</numerusform>
            <numerusform>%n numerowanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwrite(s)</source>
        <translation>
            <numerusform>%n nadpisanie</numerusform>
            <numerusform>%n nadpisania</numerusform>
            <numerusform>%n nadpisań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n pominięty</numerusform>
            <numerusform>%n pominięte</numerusform>
            <numerusform>%n pominiętych</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2: %3</source>
        <translation>wiersz %1: %2: %3</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 B)</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) cannot be used; nothing was renamed:</source>
        <translation>
            <numerusform>%n nowej nazwy nie można użyć; nie zmieniono żadnej nazwy:</numerusform>
            <numerusform>%n nowych nazw nie można użyć; nie zmieniono żadnej nazwy:</numerusform>
            <numerusform>%n nowych nazw nie można użyć; nie zmieniono żadnej nazwy:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out because their new name cannot be used:</source>
        <translation>
            <numerusform>%n plik pominięto, bo jego nowej nazwy nie można użyć:</numerusform>
            <numerusform>%n pliki pominięto, bo ich nowych nazw nie można użyć:</numerusform>
            <numerusform>%n plików pominięto, bo ich nowych nazw nie można użyć:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them get a number, their name being taken.</source>
        <translation>
            <numerusform>%n z nich otrzyma numer, bo nazwa jest zajęta.</numerusform>
            <numerusform>%n z nich otrzymają numery, bo nazwy są zajęte.</numerusform>
            <numerusform>%n z nich otrzyma numery, bo nazwy są zajęte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them replace the file of that name.</source>
        <translation>
            <numerusform>%n z nich zastąpi plik o tej nazwie.</numerusform>
            <numerusform>%n z nich zastąpią pliki o tych nazwach.</numerusform>
            <numerusform>%n z nich zastąpi pliki o tych nazwach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are skipped, their name being taken.</source>
        <translation>
            <numerusform>%n plik zostanie pominięty, bo jego nazwa jest zajęta.</numerusform>
            <numerusform>%n pliki zostaną pominięte, bo ich nazwy są zajęte.</numerusform>
            <numerusform>%n plików zostanie pominiętych, bo ich nazwy są zajęte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out: %1.</source>
        <translation>
            <numerusform>%n plik zostanie pominięty: %1.</numerusform>
            <numerusform>%n pliki zostaną pominięte: %1.</numerusform>
            <numerusform>%n plików zostanie pominiętych: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Same new name as %1</source>
        <translation>Ta sama nowa nazwa co %1</translation>
    </message>
    <message>
        <source>Ready (%1 has the same new name)</source>
        <translation>Gotowe (%1 ma tę samą nową nazwę)</translation>
    </message>
    <message numerus="yes">
        <source>+ %n companion file(s)</source>
        <translation>
            <numerusform>+ %n plik towarzyszący</numerusform>
            <numerusform>+ %n pliki towarzyszące</numerusform>
            <numerusform>+ %n plików towarzyszących</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out by you</source>
        <translation>Pominięty przez Ciebie</translation>
    </message>
    <message numerus="yes">
        <source>%n left out by you</source>
        <translation>
            <numerusform>%n pominięty przez Ciebie</numerusform>
            <numerusform>%n pominięte przez Ciebie</numerusform>
            <numerusform>%n pominiętych przez Ciebie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out by you.</source>
        <translation>
            <numerusform>%n plik został pominięty przez Ciebie.</numerusform>
            <numerusform>%n pliki zostały pominięte przez Ciebie.</numerusform>
            <numerusform>%n plików zostało pominiętych przez Ciebie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>/undo cannot be combined with /dryrun: an undo cannot be tried out.</source>
        <translation>/undo nie można łączyć z /dryrun: cofania nie da się wypróbować.</translation>
    </message>
    <message>
        <source>/undo takes no files or folders: it reverts the last batch from its undo log.</source>
        <translation>/undo nie przyjmuje plików ani katalogów: odwraca ostatnią operację z jej dziennika cofania.</translation>
    </message>
    <message>
        <source>/descending needs /sort=name, date or size.</source>
        <translation>/descending wymaga /sort=name, date lub size.</translation>
    </message>
    <message>
        <source>/undo-history only lists the batches that can be undone: give it nothing else.</source>
        <translation>/undo-history wyświetla tylko operacje, które można cofnąć: nie podawaj nic więcej.</translation>
    </message>
    <message>
        <source>No files or folders given.</source>
        <translation>Nie podano plików ani katalogów.</translation>
    </message>
    <message>
        <source>File or folder not found: %1</source>
        <translation>Nie znaleziono pliku ani katalogu: %1</translation>
    </message>
    <message>
        <source>These files or folders could not be read, so their files were left out:
%1</source>
        <translation>Nie można odczytać tych plików lub katalogów, więc ich pliki pominięto:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) have _ in place of %1: the target drive refuses these characters.</source>
        <translation>
            <numerusform>%n nowa nazwa ma _ zamiast %1: dysk docelowy odrzuca te znaki.</numerusform>
            <numerusform>%n nowe nazwy mają _ zamiast %1: dysk docelowy odrzuca te znaki.</numerusform>
            <numerusform>%n nowych nazw ma _ zamiast %1: dysk docelowy odrzuca te znaki.</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder not found:
%1</source>
        <translation>Nie znaleziono pliku ani katalogu:
%1</translation>
    </message>
    <message>
        <source>/onError takes stop or skip, not &quot;%1&quot;.</source>
        <translation>/onError przyjmuje stop lub skip, nie „%1”.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>--%1 przyjmuje liczbę całkowitą, nie „%2”.</translation>
    </message>
    <message>
        <source>--%1 takes true or false, not &quot;%2&quot;.</source>
        <translation>--%1 przyjmuje true lub false, nie „%2”.</translation>
    </message>
    <message>
        <source>--%1 takes %2 (or 0 to %3), not &quot;%4&quot;.</source>
        <translation>--%1 przyjmuje %2 (lub od 0 do %3), nie „%4”.</translation>
    </message>
    <message>
        <source>run one batch from the command line</source>
        <translation>uruchamia jedną operację z wiersza poleceń</translation>
    </message>
    <message>
        <source>no window and no message boxes; messages are printed
(information to stdout, warnings and errors to stderr)</source>
        <translation>bez okna i bez okien komunikatów; komunikaty są wypisywane
(informacje na stdout, ostrzeżenia i błędy na stderr)</translation>
    </message>
    <message>
        <source>build the preview only; touch no file. With /quiet the
preview is printed: original path, TAB, new name, one
line per file (TAB, CR, LF and \ written as \t \r \n \\)</source>
        <translation>tylko tworzy podgląd; nie dotyka żadnego pliku. Z /quiet
podgląd jest wypisywany: pierwotna ścieżka, TAB, nowa nazwa,
jeden wiersz na plik (TAB, CR, LF i \ zapisane jako \t \r \n \\)</translation>
    </message>
    <message>
        <source>find and replace with regular expressions</source>
        <translation>znajdź i zamień z wyrażeniami regularnymi</translation>
    </message>
    <message>
        <source>revert the last batch from its undo log instead; a file
now standing at an old name is never replaced: that file
stays at its new name and its line stays in the log</source>
        <translation>zamiast tego odwraca ostatnią operację z jej dziennika; plik,
który stoi teraz pod starą nazwą, nigdy nie jest zastępowany:
zostaje pod nową nazwą, a jego wiersz zostaje w dzienniku</translation>
    </message>
    <message>
        <source>list the batches that can still be undone, newest first
(the last 20; older ones are reverted from the window)</source>
        <translation>wyświetla operacje, które wciąż można cofnąć, od najnowszej
(ostatnie 20; starsze cofa się z okna)</translation>
    </message>
    <message>
        <source>with /sort: the other way round</source>
        <translation>z /sort: w odwrotnej kolejności</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>wyświetla ten tekst</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>name pattern, e.g. {counter}_{name} or {taken:yyyymmdd_hhnnss};
the keywords are listed in the window&apos;s pattern help (the
&quot;?&quot; button beside the pattern)</source>
        <translation>wzorzec nazwy, np. {counter}_{name} lub {taken:yyyymmdd_hhnnss};
słowa kluczowe są wymienione w pomocy wzorca w oknie
(przycisk „?” obok wzorca)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>first counter value</source>
        <translation>pierwsza wartość licznika</translation>
    </message>
    <message>
        <source>counter digits (1 to 10)</source>
        <translation>cyfry licznika (od 1 do 10)</translation>
    </message>
    <message>
        <source>lower|upper|title|sentence</source>
        <translation>lower|upper|title|sentence</translation>
    </message>
    <message>
        <source>case of the new names, in every alphabet: title makes
each word&apos;s first letter upper case, sentence only the
name&apos;s first letter (other: unchanged)</source>
        <translation>wielkość liter nowych nazw, w każdym alfabecie: title zmienia
pierwszą literę każdego słowa na wielką, sentence tylko pierwszą
literę nazwy (inne: bez zmian)</translation>
    </message>
    <message>
        <source>text to find in the new names</source>
        <translation>tekst do znalezienia w nowych nazwach</translation>
    </message>
    <message>
        <source>its replacement</source>
        <translation>jego zamiennik</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>ROZ</translation>
    </message>
    <message>
        <source>new extension (empty: keep the extension)</source>
        <translation>nowe rozszerzenie (puste: zachowaj rozszerzenie)</translation>
    </message>
    <message>
        <source>skip|overwrite|number</source>
        <translation>skip|overwrite|number</translation>
    </message>
    <message>
        <source>when the target exists (default: number)</source>
        <translation>gdy cel istnieje (domyślnie: number)</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>load a preset first; absent options then keep its values</source>
        <translation>najpierw wczytuje profil; brakujące opcje zachowują jego wartości</translation>
    </message>
    <message>
        <source>stop|skip</source>
        <translation>stop|skip</translation>
    </message>
    <message>
        <source>when a file cannot be renamed: stop there (default),
or skip it, go on, and list the failures at the end</source>
        <translation>gdy nie można zmienić nazwy pliku: zatrzymaj się (domyślnie)
albo pomiń go, kontynuuj i wypisz błędy na końcu</translation>
    </message>
    <message>
        <source>PATTERNS</source>
        <translation>WZORCE</translation>
    </message>
    <message>
        <source>take only the files of folders that fit one of the
patterns, e.g. &quot;*.jpg;*.png&quot; (* any text, ? one
character, case ignored)</source>
        <translation>bierze tylko pliki z katalogów pasujących do jednego ze
wzorców, np. &quot;*.jpg;*.png&quot; (* dowolny tekst, ? jeden
znak, bez rozróżniania wielkości liter)</translation>
    </message>
    <message>
        <source>rename the folders given themselves, not their files
(with --includeSubfolders=true every folder below them
too; the deepest are renamed first). Folders are renamed
in place only: copy and move refuse them.</source>
        <translation>zmienia nazwy samych podanych katalogów, nie ich plików
(z --includeSubfolders=true także każdego katalogu poniżej;
najgłębsze najpierw). Nazwy katalogów zmienia się tylko
w miejscu: kopiowanie i przenoszenie ich odmawiają.</translation>
    </message>
    <message>
        <source>The switch /%1 takes no value.</source>
        <translation>Przełącznik /%1 nie przyjmuje wartości.</translation>
    </message>
    <message>
        <source>The option /%1 needs a value: /%1=VALUE.</source>
        <translation>Opcja /%1 wymaga wartości: /%1=WARTOŚĆ.</translation>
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
        <translation>Użycie: morvane [PLIK|KATALOG...]
        morvane /cli [/quiet] [OPCJE] PLIK|KATALOG...
        morvane /cli [/quiet] /undo
        morvane /cli [/quiet] /undo-history

Zmienia nazwy plików wsadowo. Bez /cli otwiera się okno z podanymi plikami
i katalogami. Z /cli jedna operacja przebiega bez pytań: opcje są stosowane,
podgląd jest tworzony, a nowe nazwy są nadawane.
</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Przełączniki:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Folders as items:</source>
        <translation>Katalogi jako elementy:</translation>
    </message>
    <message>
        <source>Preset keys, applied after /preset= and before the options above:</source>
        <translation>Klucze profilu, stosowane po /preset= i przed opcjami powyżej:</translation>
    </message>
    <message>
        <source>The preset keys %1 are the options of the same name above.
</source>
        <translation>Klucze profilu %1 to opcje o tej samej nazwie powyżej.
</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Błąd: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Ostrzeżenie: </translation>
    </message>
    <message>
        <source>Try &apos;morvane --help&apos; for more information.
</source>
        <translation>Więcej informacji: „morvane --help”.
</translation>
    </message>
    <message>
        <source>/quiet runs a batch only together with /cli.</source>
        <translation>/quiet uruchamia operację tylko razem z /cli.</translation>
    </message>
    <message>
        <source>Error: cannot write to standard output.
</source>
        <translation>Błąd: nie można pisać na standardowe wyjście.
</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n plik, który był już na liście, nie został dodany ponownie.</numerusform>
            <numerusform>%n pliki, które były już na liście, nie zostały dodane ponownie.</numerusform>
            <numerusform>%n plików, które były już na liście, nie zostało dodanych ponownie.</numerusform>
        </translation>
    </message>
    <message>
        <source>These were left out because they are not regular files (a broken link, a FIFO):
%1</source>
        <translation>Pominięto je, ponieważ nie są zwykłymi plikami (uszkodzone dowiązanie, FIFO):
%1</translation>
    </message>
    <message>
        <source>Unknown option --%1</source>
        <translation>Nieznana opcja --%1</translation>
    </message>
    <message>
        <source>Unknown sort key &quot;%1&quot;: use /sort=name, date, size, taken or none.</source>
        <translation>Nieznany klucz sortowania „%1”: użyj /sort=name, date, size, taken lub none.</translation>
    </message>
    <message>
        <source>--%1 takes [+|-][D ]HH:MM[:SS], e.g. +01:30 or &quot;-1 00:00&quot;, not &quot;%2&quot;.</source>
        <translation>--%1 przyjmuje [+|-][D ]HH:MM[:SS], np. +01:30 lub „-1 00:00”, a nie „%2”.</translation>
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
        <translation>kolejność plików przed numerowaniem:
name tak, jak menedżery plików wyświetlają nazwy (bez
rozróżniania wielkości liter, liczby według wartości), date
ostatniego zapisu, size w bajtach, taken data wykonania zdjęcia
lub filmu (pliki bez niej na końcu, według czasu z
--takenFallback, jeśli ustawiono); remisy według nazwy. none
(domyślnie) zachowuje podaną kolejność, pliki każdego katalogu
według nazwy</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) are not valid UTF-8 and show their bytes as \xE9; --fromEncoding=cp1252 (or latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) reads them as text.</source>
        <translation>
            <numerusform>Nazwy, które nie są poprawnym UTF-8: %n; ich bajty widać jako \xE9. --fromEncoding=cp1252 (lub latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) odczytuje je jako tekst.</numerusform>
            <numerusform>Nazwy, które nie są poprawnym UTF-8: %n; ich bajty widać jako \xE9. --fromEncoding=cp1252 (lub latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) odczytuje je jako tekst.</numerusform>
            <numerusform>Nazwy, które nie są poprawnym UTF-8: %n; ich bajty widać jako \xE9. --fromEncoding=cp1252 (lub latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) odczytuje je jako tekst.</numerusform>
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
Każdy przełącznik i opcję można też zapisać jako --nazwa lub --nazwa=wartość,
dowolną wielkością liter. Pozostałe argumenty to pliki (dodawane) i katalogi
(dodawane są ich pliki; z podkatalogami, jeśli tak mówi profil). Ścieżkę,
której nazwa wygląda jak opcja, np. /pattern=x, można zapisać jako
/./pattern=x, a każdy argument po -- jest ścieżką. Katalog docelowy to pełna
ścieżka lub zaczyna się od ~/ dla katalogu domowego.

Dowiązania symboliczne są przemianowywane i przenoszone jako dowiązania.
Kopiowanie do katalogu kopiuje plik, na który wskazuje dowiązanie, tak jak cp.
Jednocześnie działa tylko jedna operacja lub jedno cofanie.

Nowe nazwy zachowują : ? * &lt; &gt; | &quot; \ tam, gdzie docelowy system plików je
przyjmuje (ext4, btrfs, XFS, tmpfs); na FAT, exFAT, NTFS i udziałach SMB
stają się _ (komunikat przed jakimkolwiek przeniesieniem), a
--windowsSafe=true zastępuje je wszędzie. / i znaki sterujące zawsze stają się _.
--transliterate=true zapisuje każdą nazwę prostymi literami łacińskimi;
--normalize=nfc|nfd zapisuje akcenty złożone lub rozłożone (none: tak, jak
ma je każda nazwa); znajdź i zamień dopasowuje obie formy jednakowo.
--counterPerFolder=true zaczyna {counter} od nowa w każdym katalogu.
Nazwy spoza UTF-8 pokazują obce bajty jako \xE9 i zachowują je, dopóki
nie zostaną zmienione; --fromEncoding=cp1252|latin1|cp437|cp850|
shift_jis|gbk|big5|koi8-r odczytuje je jako tekst: caf\xE9.txt to café.txt.

Kod wyjścia: 0 wszystko zrobione, 1 coś odrzucono, pominięto lub cofnięto, 2 błąd użycia.
</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Ready: %1 become _ here (the drive refuses them)</source>
        <translation>Gotowe: %1 stają się tu _ (dysk ich nie przyjmuje)</translation>
    </message>
    <message>
        <source>Error in regular expression at offset %1: %2</source>
        <translation>Błąd w wyrażeniu regularnym na pozycji %1: %2</translation>
    </message>
    <message>
        <source>Photo metadata, audio tags and picture sizes cannot be read: the module morvane-metadata.so could not be loaded (%1)</source>
        <translation>Nie można odczytać metadanych zdjęć, znaczników audio ani wymiarów obrazów: nie udało się wczytać modułu morvane-metadata.so (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Brak odwzorowania znaku Unicode w docelowej wielobajtowej stronie kodowej</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>Nieprawidłowe znaki w ścieżce</translation>
    </message>
    <message>
        <source>No files loaded. Add files first.</source>
        <translation>Nie wczytano plików. Najpierw dodaj pliki.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be named exactly: its name is not valid UTF-8 text</source>
        <translation>Nie można nadać dokładnie nazwy „%1”: jej nazwa nie jest poprawnym tekstem UTF-8</translation>
    </message>
    <message>
        <source>%1 is not a keyword: it stays as typed</source>
        <translation>%1 nie jest słowem kluczowym: zostaje tak, jak wpisano</translation>
    </message>
    <message>
        <source>%1 has no closing brace: it stays as typed</source>
        <translation>%1 nie ma nawiasu zamykającego: zostaje tak, jak wpisano</translation>
    </message>
    <message>
        <source>The counter reaches %1 at row %2, more than its %3 digit(s): set the digits to %4 to keep the names in order</source>
        <translation>Licznik osiąga %1 w wierszu %2, więcej niż %3 cyfr(y): ustaw cyfry na %4, aby zachować kolejność nazw</translation>
    </message>
    <message>
        <source>No date taken: the modified time is used</source>
        <translation>Brak daty wykonania: użyto czasu modyfikacji</translation>
    </message>
    <message>
        <source>No date taken: the creation time is used</source>
        <translation>Brak daty wykonania: użyto czasu utworzenia</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>Nie UTF-8</translation>
    </message>
</context>
<context>
    <name>PatternHelp</name>
    <message>
        <source>{name:1:8} - substring of the original name</source>
        <translation>{name:1:8} - fragment pierwotnej nazwy</translation>
    </message>
    <message>
        <source>{imgw}/{imgh} - image width/height when available</source>
        <translation>{imgw}/{imgh} - szerokość/wysokość obrazu, jeśli dostępna</translation>
    </message>
    <message>
        <source>{taken} - date taken, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} formatted</source>
        <translation>{taken} - data wykonania, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} sformatowana</translation>
    </message>
    <message>
        <source>{camera} - make and model; {make}, {model}, {lens}, {iso}</source>
        <translation>{camera} - producent i model; {make}, {model}, {lens}, {iso}</translation>
    </message>
    <message>
        <source>{exif:Exif.Photo.FNumber} - any Exif, IPTC or XMP key</source>
        <translation>{exif:Exif.Photo.FNumber} - dowolny klucz Exif, IPTC lub XMP</translation>
    </message>
    <message>
        <source>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</source>
        <translation>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</translation>
    </message>
    <message>
        <source>{name} - file name after string replacement</source>
        <translation>{name} - nazwa pliku po zastąpieniu tekstu</translation>
    </message>
    <message>
        <source>{list} - imported name list entry</source>
        <translation>{list} - pozycja z zaimportowanej listy nazw</translation>
    </message>
    <message>
        <source>{ext} - original file extension without dot</source>
        <translation>{ext} - pierwotne rozszerzenie pliku bez kropki</translation>
    </message>
    <message>
        <source>{counter} - auto-increment number</source>
        <translation>{counter} - samoczynnie zwiększana liczba</translation>
    </message>
    <message>
        <source>{date} - current date</source>
        <translation>{date} - bieżąca data</translation>
    </message>
    <message>
        <source>{time} - current time</source>
        <translation>{time} - bieżący czas</translation>
    </message>
    <message>
        <source>{created} - file creation date</source>
        <translation>{created} - data utworzenia pliku</translation>
    </message>
    <message>
        <source>{modified} - file modification date</source>
        <translation>{modified} - data modyfikacji pliku</translation>
    </message>
    <message>
        <source>{parent}/{folder} - parent folder name</source>
        <translation>{parent}/{folder} - nazwa katalogu nadrzędnego</translation>
    </message>
    <message>
        <source>{size} - file size in bytes</source>
        <translation>{size} - rozmiar pliku w bajtach</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>The file &quot;%1&quot; is not UTF-8 text</source>
        <translation>Plik „%1” nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a preset</source>
        <translation>Plik „%1” jest za duży na profil</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
    </message>
</context>
<context>
    <name>PreviewStatus</name>
    <message>
        <source>Preview out of date: press Preview (F5), or Rename to rebuild it and confirm</source>
        <translation>Podgląd nieaktualny: naciśnij Podgląd (F5) albo Zmień nazwy, aby go odtworzyć i potwierdzić</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>This version of the software is out of date. You must download the current version %1 to continue using the software.</source>
        <translation>Ta wersja programu jest nieaktualna. Aby dalej używać programu, musisz pobrać bieżącą wersję %1.</translation>
    </message>
    <message>
        <source>The new version %1 is available</source>
        <translation>Dostępna jest nowa wersja %1</translation>
    </message>
    <message>
        <source>What&apos;s new:</source>
        <translation>Co nowego:</translation>
    </message>
</context>
<context>
    <name>morvane::AppTexts</name>
    <message>
        <source>add files</source>
        <translation>dodaj pliki</translation>
    </message>
    <message>
        <source>add a folder</source>
        <translation>dodaj katalog</translation>
    </message>
    <message>
        <source>preview the new names</source>
        <translation>podgląd nowych nazw</translation>
    </message>
    <message>
        <source>rename the files</source>
        <translation>zmień nazwy plików</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <translation>cofnij ostatnią zmianę nazw</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>ustawienia</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>ta pomoc</translation>
    </message>
    <message>
        <source>remove the selected files from the list</source>
        <translation>usuń zaznaczone pliki z listy</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Skróty klawiszowe:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Strona internetowa: %1</translation>
    </message>
    <message>
        <source>This software is protected by copyright law and international treaties. </source>
        <translation>Ten program jest chroniony prawem autorskim i traktatami międzynarodowymi. </translation>
    </message>
    <message>
        <source>Unauthorised reproduction or distribution of this program, or any portion of it, </source>
        <translation>Nieuprawnione powielanie lub rozpowszechnianie tego programu lub jakiejkolwiek jego części </translation>
    </message>
    <message>
        <source>may result in severe civil and criminal penalties, and will be prosecuted </source>
        <translation>może skutkować surowymi karami cywilnymi i karnymi oraz będzie ścigane </translation>
    </message>
    <message>
        <source>to the maximum extent possible under the law.</source>
        <translation>w najszerszym zakresie dozwolonym przez prawo.</translation>
    </message>
    <message>
        <source>Copyright (c) %1 Quenzel. All rights reserved.</source>
        <translation>Copyright (c) %1 Quenzel. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Pattern defines how the new file name will be built.</source>
        <translation>Wzorzec określa, jak zostanie zbudowana nowa nazwa pliku.</translation>
    </message>
    <message>
        <source>You can combine plain text with keywords in braces.</source>
        <translation>Można łączyć zwykły tekst ze słowami kluczowymi w nawiasach klamrowych.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Przykłady:</translation>
    </message>
    <message>
        <source>Supported keywords:</source>
        <translation>Obsługiwane słowa kluczowe:</translation>
    </message>
    <message>
        <source>Formatting examples:</source>
        <translation>Przykłady formatowania:</translation>
    </message>
    <message>
        <source>Photo metadata (JPEG, TIFF, PNG, raw; empty when absent):</source>
        <translation>Metadane zdjęć (JPEG, TIFF, PNG, raw; puste, gdy ich brak):</translation>
    </message>
    <message>
        <source>Audio tags (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</source>
        <translation>Znaczniki audio (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</translation>
    </message>
</context>
<context>
    <name>morvane::CommandBar</name>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Dodaj katalog...</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>Usuń zaznaczone elementy</translation>
    </message>
    <message>
        <source>Preview Result</source>
        <translation>Podgląd wyniku</translation>
    </message>
    <message>
        <source>Rename Files!</source>
        <translation>Zmień nazwy plików!</translation>
    </message>
    <message>
        <source>Undo Last Rename</source>
        <translation>Cofnij ostatnią zmianę nazw</translation>
    </message>
    <message>
        <source>Undo history...</source>
        <translation>Historia cofania...</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Wczytaj profil</translation>
    </message>
    <message>
        <source>Load Name List</source>
        <translation>Wczytaj listę nazw</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwy</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>Live preview: rebuild the preview as rules, files or their order change</source>
        <translation>Podgląd na żywo: tworzy podgląd od nowa, gdy zmieniają się reguły, pliki lub ich kolejność</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Pokaż tylko problemy</translation>
    </message>
    <message>
        <source>Show only rows that would not land as previewed</source>
        <translation>Pokaż tylko wiersze, które nie wyjdą tak jak w podglądzie</translation>
    </message>
    <message>
        <source>Rename folders</source>
        <translation>Zmień nazwy katalogów</translation>
    </message>
    <message>
        <source>Rename folders: added and dropped folders are renamed themselves, not their files (with Include subfolders, every folder below them too)</source>
        <translation>Zmień nazwy katalogów: zmieniane są nazwy samych dodanych i upuszczonych katalogów, nie ich plików (z „Uwzględnij podkatalogi” także każdego katalogu poniżej)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Uwzględnij podkatalogi</translation>
    </message>
    <message>
        <source>Folders added or dropped bring the files of their subfolders too</source>
        <translation>Dodane lub upuszczone katalogi wnoszą także pliki swoich podkatalogów</translation>
    </message>
    <message>
        <source>Folder mask: *.jpg;*.png</source>
        <translation>Maska katalogu: *.jpg;*.png</translation>
    </message>
    <message>
        <source>Only files of added or dropped folders that fit one of these patterns (separated by &quot;;&quot;, * any text, ? one character, letter case ignored); empty takes every file</source>
        <translation>Tylko pliki dodanych lub upuszczonych katalogów pasujące do jednego z tych wzorców (rozdzielonych „;”, * dowolny tekst, ? jeden znak, bez rozróżniania wielkości liter); pusta bierze każdy plik</translation>
    </message>
    <message>
        <source>Folder mask</source>
        <translation>Maska katalogu</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Więcej poleceń</translation>
    </message>
</context>
<context>
    <name>morvane::Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>morvane::FileAdder</name>
    <message>
        <source>Select files to add</source>
        <translation>Wybierz pliki do dodania</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i %1 więcej</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:

%1</source>
        <translation>Nie można odczytać tych katalogów, więc ich pliki nie zostały dodane:

%1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... i %n więcej</numerusform>
            <numerusform>... i %n więcej</numerusform>
            <numerusform>... i %n więcej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file name(s) are not valid UTF-8 and cannot be renamed safely, so they were skipped:

%1</source>
        <translation>
            <numerusform>%n nazwa pliku nie jest poprawnym UTF-8 i nie można jej bezpiecznie zmienić, więc ją pominięto:

%1</numerusform>
            <numerusform>%n nazwy plików nie są poprawnym UTF-8 i nie można ich bezpiecznie zmienić, więc je pominięto:

%1</numerusform>
            <numerusform>%n nazw plików nie jest poprawnym UTF-8 i nie można ich bezpiecznie zmienić, więc je pominięto:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n plik, który był już na liście, nie został dodany ponownie.</numerusform>
            <numerusform>%n pliki, które były już na liście, nie zostały dodane ponownie.</numerusform>
            <numerusform>%n plików, które były już na liście, nie zostało dodanych ponownie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>morvane::FileListModel</name>
    <message>
        <source>Old: %1
New: %2</source>
        <translation>Stara: %1
Nowa: %2</translation>
    </message>
    <message>
        <source>Original Name</source>
        <translation>Pierwotna nazwa</translation>
    </message>
    <message>
        <source>New Name (preview)</source>
        <translation>Nowa nazwa (podgląd)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Przeniesiono</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Zmieniono nazwę</translation>
    </message>
    <message>
        <source>Skipped: its name was taken</source>
        <translation>Pominięty: nazwa była zajęta</translation>
    </message>
    <message>
        <source>Left out: its new name could not be used</source>
        <translation>Pominięty: nowej nazwy nie można było użyć</translation>
    </message>
    <message>
        <source>Not renamed: the batch stopped or failed here</source>
        <translation>Bez zmiany nazwy: operacja zatrzymała się lub nie powiodła tutaj</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Edytowano</translation>
    </message>
</context>
<context>
    <name>morvane::FileListView</name>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>The files to rename with their new names; Delete removes the selected ones</source>
        <translation>Pliki do zmiany nazw wraz z nowymi nazwami; Delete usuwa zaznaczone</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>Drop files or folders here, or press Ctrl+O / Ctrl+Shift+O</source>
        <translation>Upuść tutaj pliki lub foldery albo naciśnij Ctrl+O / Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Wyklucz</translation>
    </message>
    <message>
        <source>Take part</source>
        <translation>Uwzględnij</translation>
    </message>
    <message>
        <source>Reset name</source>
        <translation>Przywróć nazwę</translation>
    </message>
</context>
<context>
    <name>morvane::HelpBrowser</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Pattern and keywords</source>
        <translation>Wzorzec i słowa kluczowe</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Wiersz poleceń</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>morvane::HomePageLink</name>
    <message>
        <source>Opens the program&apos;s home page in the web browser</source>
        <translation>Otwiera stronę programu w przeglądarce</translation>
    </message>
</context>
<context>
    <name>morvane::InstallerDownload</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2 and redirected to %3.</source>
        <translation>Serwer odpowiedział HTTP %1 %2 i przekierował do %3.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2.</source>
        <translation>Serwer odpowiedział HTTP %1 %2.</translation>
    </message>
    <message>
        <source>Cannot find downloaded file.</source>
        <translation>Nie można znaleźć pobranego pliku.</translation>
    </message>
</context>
<context>
    <name>morvane::MainWindow</name>
    <message>
        <source>An unexpected error stopped the operation</source>
        <translation>Nieoczekiwany błąd przerwał operację</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Pliki: %1</translation>
    </message>
    <message>
        <source>Nothing to rename. Add files and build a preview first.</source>
        <translation>Nie ma czego zmieniać. Najpierw dodaj pliki i utwórz podgląd.</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>Nie znaleziono dziennika cofania w AppData.</translation>
    </message>
    <message>
        <source>Undo the %1 newest batch(es), newest first?</source>
        <translation>Cofnąć najnowsze operacje (%1), od najnowszej?</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Wybierz katalog docelowy</translation>
    </message>
</context>
<context>
    <name>morvane::NewVersionDialog</name>
    <message>
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
</context>
<context>
    <name>morvane::OperationPanel</name>
    <message>
        <source>Rename in place</source>
        <translation>Zmień nazwy w miejscu</translation>
    </message>
    <message>
        <source>Copy to folder</source>
        <translation>Kopiuj do katalogu</translation>
    </message>
    <message>
        <source>MOVE to folder</source>
        <translation>PRZENIEŚ do katalogu</translation>
    </message>
    <message>
        <source>Destinati&amp;on:</source>
        <translation>&amp;Cel:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Wybierz katalog docelowy</translation>
    </message>
    <message>
        <source>Op&amp;eration:</source>
        <translation>&amp;Operacja:</translation>
    </message>
    <message>
        <source>Copy 1 file</source>
        <translation>Kopiuj 1 plik</translation>
    </message>
    <message>
        <source>Copy %1 files</source>
        <translation>Kopiuj pliki: %1</translation>
    </message>
    <message>
        <source>Move 1 file</source>
        <translation>Przenieś 1 plik</translation>
    </message>
    <message>
        <source>Move %1 files</source>
        <translation>Przenieś pliki: %1</translation>
    </message>
    <message>
        <source>Rename 1 file</source>
        <translation>Zmień nazwę 1 pliku</translation>
    </message>
    <message>
        <source>Rename %1 files</source>
        <translation>Zmień nazwy plików: %1</translation>
    </message>
</context>
<context>
    <name>morvane::RuleFiles</name>
    <message>
        <source>Preset JSON (*.json)</source>
        <translation>Profil JSON (*.json)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv);;All files (*)</source>
        <translation>Lista nazw (*.txt *.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv)</source>
        <translation>Lista nazw (*.txt *.csv)</translation>
    </message>
</context>
<context>
    <name>morvane::RulePanel</name>
    <message>
        <source>&amp;Find in name:</source>
        <translation>&amp;Znajdź w nazwie:</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>Zamień &amp;na:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Keywords of the pattern</source>
        <translation>Słowa kluczowe wzorca</translation>
    </message>
    <message>
        <source>Pattern help</source>
        <translation>Pomoc wzorca</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>&amp;Wzorzec:</translation>
    </message>
    <message>
        <source>&amp;New extension:</source>
        <translation>&amp;Rozszerz.:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>małe litery</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>WIELKIE LITERY</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Każde Słowo Wielką</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Jak w zdaniu</translation>
    </message>
    <message>
        <source>&amp;Case:</source>
        <translation>Wielkość &amp;liter:</translation>
    </message>
    <message>
        <source>&amp;Insert text</source>
        <translation>Wstaw &amp;tekst</translation>
    </message>
    <message>
        <source>&amp;at position:</source>
        <translation>na &amp;pozycji:</translation>
    </message>
    <message>
        <source>Remove fir&amp;st:</source>
        <translation>Usuń pi&amp;erwsze:</translation>
    </message>
    <message>
        <source>Remove &amp;last:</source>
        <translation>Usuń ost&amp;atnie:</translation>
    </message>
    <message>
        <source>Remove fro&amp;m position</source>
        <translation>&amp;Usuń od pozycji</translation>
    </message>
    <message>
        <source>Remove from</source>
        <translation>Usuń od</translation>
    </message>
    <message>
        <source>&amp;until position:</source>
        <translation>&amp;do pozycji:</translation>
    </message>
    <message>
        <source>&amp;Trim from text:</source>
        <translation>Przytn&amp;ij od tekstu:</translation>
    </message>
    <message>
        <source>Trim until te&amp;xt:</source>
        <translation>Prz&amp;ytnij do tekstu:</translation>
    </message>
    <message>
        <source>Collapse &amp;double spaces</source>
        <translation>Scal podwójne &amp;spacje</translation>
    </message>
    <message>
        <source>Remove c&amp;haracters:</source>
        <translation>Usuń zna&amp;ki:</translation>
    </message>
    <message>
        <source>Add leading &amp;zeroes to the numbers. Digits count:</source>
        <translation>Dodaj zera wiodące do liczb. Liczba cy&amp;fr:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Insert a keyword at the cursor</source>
        <translation>Wstaw słowo kluczowe w miejscu kursora</translation>
    </message>
    <message>
        <source>Insert a keyword</source>
        <translation>Wstaw słowo kluczowe</translation>
    </message>
    <message>
        <source>Name and extension</source>
        <translation>Nazwa i rozszerzenie</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daty</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>File and picture size</source>
        <translation>Rozmiar pliku i obrazu</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>morvane::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>If {counter} keyword is used in Pattern, then apply the following rules:</source>
        <translation>Jeśli we wzorcu użyto słowa kluczowego {counter}, zastosuj następujące reguły:</translation>
    </message>
    <message>
        <source>Counter &amp;start:</source>
        <translation>&amp;Początek licznika:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>&amp;Cyfry:</translation>
    </message>
    <message>
        <source>Restart in each f&amp;older</source>
        <translation>Od nowa w każdym kata&amp;logu</translation>
    </message>
    <message>
        <source>The counter starts again at its start value in each folder, in list order</source>
        <translation>Licznik zaczyna od wartości początkowej w każdym katalogu, w kolejności listy</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>If the file name already exists, then apply the following change:</source>
        <translation>Jeśli nazwa pliku już istnieje, zastosuj następującą zmianę:</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>&amp;Zmiana:</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Zmiana nazw</translation>
    </message>
    <message>
        <source>Use &amp;Regular Expressions</source>
        <translation>Użyj wyrażeń &amp;regularnych</translation>
    </message>
    <message>
        <source>Rename &amp;folders</source>
        <translation>Zmień nazwy &amp;katalogów</translation>
    </message>
    <message>
        <source>Added and dropped folders are renamed themselves, not their files</source>
        <translation>Zmieniane są nazwy samych dodanych i upuszczonych katalogów, nie ich plików</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Znaki</translation>
    </message>
    <message>
        <source>&amp;Latin letters only</source>
        <translation>&amp;Tylko litery łacińskie</translation>
    </message>
    <message>
        <source>Accents removed and other scripts spelt in Latin letters: Noël becomes Noel</source>
        <translation>Akcenty usunięte, a inne pisma zapisane literami łacińskimi: Noël staje się Noel</translation>
    </message>
    <message>
        <source>&amp;Windows-safe names</source>
        <translation>Nazwy bezpieczne dla &amp;Windows</translation>
    </message>
    <message>
        <source>Replace : ? * &lt; &gt; | &quot; \ by _ everywhere, for a USB stick or a Windows share; on drives that refuse them they are replaced anyway</source>
        <translation>Zastępuje : ? * &lt; &gt; | &quot; \ przez _ wszędzie, dla pendrive&apos;a lub udziału Windows; na dyskach, które ich nie przyjmują, są zastępowane i tak</translation>
    </message>
    <message>
        <source>As each name has it</source>
        <translation>Tak jak ma je każda nazwa</translation>
    </message>
    <message>
        <source>Composed (NFC)</source>
        <translation>Złożone (NFC)</translation>
    </message>
    <message>
        <source>Decomposed (NFD)</source>
        <translation>Rozłożone (NFD)</translation>
    </message>
    <message>
        <source>How accented letters are stored in new names; macOS writes them decomposed</source>
        <translation>Jak litery z akcentami są zapisywane w nowych nazwach; macOS zapisuje je rozłożone</translation>
    </message>
    <message>
        <source>&amp;Accents stored:</source>
        <translation>Zapis akc&amp;entów:</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>&amp;Update modified date/time</source>
        <translation>&amp;Aktualizuj datę/czas modyfikacji</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>System follows the desktop&apos;s light or dark colours</source>
        <translation>Systemowy podąża za jasnymi lub ciemnymi kolorami pulpitu</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Motyw:</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>When a file cannot be renamed:</source>
        <translation>Gdy nie można zmienić nazwy pliku:</translation>
    </message>
    <message>
        <source>Stop (default)</source>
        <translation>Zatrzymaj (domyślnie)</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>Pomiń go i kontynuuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Nadpisz</translation>
    </message>
    <message>
        <source>Auto-number</source>
        <translation>Numeruj</translation>
    </message>
    <message>
        <source>Include &amp;hidden folders</source>
        <translation>Uwzględnij &amp;ukryte katalogi</translation>
    </message>
    <message>
        <source>With Include subfolders, folders whose name starts with &quot;.&quot; (.git, .cache) are entered too; renaming inside them can break the program that owns them</source>
        <translation>Z „Uwzględnij podkatalogi” wchodzi się także do katalogów, których nazwa zaczyna się od &quot;.&quot; (.git, .cache); zmiana nazw w nich może zepsuć program, do którego należą</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Zdjęcia i filmy</translation>
    </message>
    <message>
        <source>Show it as a problem</source>
        <translation>Pokaż jako problem</translation>
    </message>
    <message>
        <source>Use its modified time</source>
        <translation>Użyj czasu modyfikacji</translation>
    </message>
    <message>
        <source>Use its creation time</source>
        <translation>Użyj czasu utworzenia</translation>
    </message>
    <message>
        <source>What {taken} gives a file that has no date taken; the Status column says which rows use the file&apos;s time</source>
        <translation>Co daje {taken} dla pliku bez daty wykonania; kolumna Stan wskazuje wiersze, które używają czasu pliku</translation>
    </message>
    <message>
        <source>Added to every {taken}, for a camera whose clock was wrong: [+|-][D ]HH:MM[:SS], e.g. +01:30 or -1 00:00</source>
        <translation>Dodawane do każdego {taken}, dla aparatu ze źle ustawionym zegarem: [+|-][D ]HH:MM[:SS], np. +01:30 lub -1 00:00</translation>
    </message>
    <message>
        <source>Not a time shift, so none is applied. %1</source>
        <translation>To nie jest przesunięcie czasu, więc żadne nie zostanie zastosowane. %1</translation>
    </message>
    <message>
        <source>When a file has no date taken:</source>
        <translation>Gdy plik nie ma daty wykonania:</translation>
    </message>
    <message>
        <source>Shift date taken &amp;by:</source>
        <translation>Prze&amp;suń datę wykonania o:</translation>
    </message>
    <message>
        <source>Rename com&amp;panion files with their file</source>
        <translation>Zmień &amp;nazwę plików towarzyszących razem z plikiem</translation>
    </message>
    <message>
        <source>Sidecars beside a file with its name (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) get its new name and go where it goes</source>
        <translation>Pliki towarzyszące obok pliku, noszące jego nazwę (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp), dostają jego nową nazwę i idą tam, gdzie on</translation>
    </message>
    <message>
        <source>Leave as they are</source>
        <translation>Pozostaw bez zmian</translation>
    </message>
    <message>
        <source>Windows Western (cp1252)</source>
        <translation>Windows zachodnioeuropejskie (cp1252)</translation>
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
        <translation>DOS zachodnioeuropejskie (cp850)</translation>
    </message>
    <message>
        <source>Japanese (Shift JIS)</source>
        <translation>Japońskie (Shift JIS)</translation>
    </message>
    <message>
        <source>Chinese simplified (GBK)</source>
        <translation>Chińskie uproszczone (GBK)</translation>
    </message>
    <message>
        <source>Chinese traditional (Big5)</source>
        <translation>Chińskie tradycyjne (Big5)</translation>
    </message>
    <message>
        <source>Russian (KOI8-R)</source>
        <translation>Rosyjskie (KOI8-R)</translation>
    </message>
    <message>
        <source>Names shown with \xE9 come from an old system: read in its encoding, caf\xE9.txt becomes café.txt</source>
        <translation>Nazwy pokazane z \xE9 pochodzą ze starego systemu: odczytane w jego kodowaniu, caf\xE9.txt staje się café.txt</translation>
    </message>
    <message>
        <source>&amp;Names not in UTF-8:</source>
        <translation>Nazwy sp&amp;oza UTF-8:</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBar</name>
    <message>
        <source>  Add the files</source>
        <translation>  Dodaj pliki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>  Working: %1 of %2</source>
        <translation>  W toku: %1 z %2</translation>
    </message>
</context>
<context>
    <name>morvane::Theme</name>
    <message>
        <source>The visual style &quot;%1&quot; cannot be applied: it is not among the program&apos;s resources. The default look is used.</source>
        <translation>Nie można zastosować stylu „%1”: nie ma go wśród zasobów programu. Używany jest wygląd domyślny.</translation>
    </message>
</context>
<context>
    <name>morvane::UndoHistoryDialog</name>
    <message>
        <source>Undo history</source>
        <translation>Historia cofania</translation>
    </message>
    <message>
        <source>Newest first. Undoing a batch undoes every newer batch first, one after another.</source>
        <translation>Od najnowszej. Cofnięcie operacji cofa najpierw każdą nowszą operację, jedną po drugiej.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source>Rename in place</source>
        <translation>Zmień nazwy w miejscu</translation>
    </message>
    <message>
        <source>Copy or move to folder</source>
        <translation>Kopiuj lub przenieś do katalogu</translation>
    </message>
    <message>
        <source>Undo through selected</source>
        <translation>Cofnij do zaznaczonej</translation>
    </message>
</context>
<context>
    <name>morvane::UpDownButtons</name>
    <message>
        <source>Increase</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
</context>
</TS>
