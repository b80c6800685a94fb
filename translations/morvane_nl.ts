<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Batch</name>
    <message>
        <source>Please select a destination folder for Copy/Move mode.</source>
        <translation>Kies een doelmap voor de modus Kopiëren/Verplaatsen.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; is not a full path. Give it from the root, such as /home/you/Photos, or from your home folder, such as ~/Photos.</source>
        <translation>De doelmap ‘%1’ is geen volledig pad. Geef haar op vanaf de hoofdmap, zoals /home/u/Foto&apos;s, of vanaf uw persoonlijke map, zoals ~/Foto&apos;s.</translation>
    </message>
    <message>
        <source>Please build preview first (click &quot;Preview Result&quot; button).</source>
        <translation>Maak eerst een voorbeeld (knop ‘Voorbeeld van resultaat’).</translation>
    </message>
    <message>
        <source>Batch completed. A CSV log has been saved in AppData.</source>
        <translation>Batch voltooid. Er is een CSV-logboek opgeslagen in AppData.</translation>
    </message>
    <message>
        <source>Batch cancelled after %1 of %2 file(s). A CSV log of what was done has been saved in AppData; Undo Last Rename reverts it.</source>
        <translation>Batch geannuleerd na %1 van %2 bestand(en). Er is een CSV-logboek van wat gedaan is opgeslagen in AppData; ‘Laatste hernoeming ongedaan maken’ draait het terug.</translation>
    </message>
    <message>
        <source>Batch cancelled before any file was renamed.</source>
        <translation>Batch geannuleerd voordat er een bestand was hernoemd.</translation>
    </message>
    <message>
        <source>Undo cancelled after %1 file(s). Undo Last Rename again puts back the rest.</source>
        <translation>Ongedaan maken geannuleerd na %1 bestand(en). Nogmaals ‘Laatste hernoeming ongedaan maken’ zet de rest terug.</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>Het opgegeven bestand is niet gevonden</translation>
    </message>
    <message>
        <source>The specified path was not found</source>
        <translation>Het opgegeven pad is niet gevonden</translation>
    </message>
    <message>
        <source>The specified file already exists</source>
        <translation>Het opgegeven bestand bestaat al</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n folder(s). Folders are renamed in place only: choose &quot;Rename in place&quot;, or remove the folders from the list. Nothing was copied or moved.</source>
        <translation>
            <numerusform>De lijst bevat %n map. Mappen worden alleen ter plekke hernoemd: kies ‘Ter plekke hernoemen’ of verwijder de mappen uit de lijst. Er is niets gekopieerd of verplaatst.</numerusform>
            <numerusform>De lijst bevat %n mappen. Mappen worden alleen ter plekke hernoemd: kies ‘Ter plekke hernoemen’ of verwijder de mappen uit de lijst. Er is niets gekopieerd of verplaatst.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>Het bestand is veranderd tijdens het kopiëren</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>Geen logboek om ongedaan te maken gevonden in AppData.</translation>
    </message>
    <message>
        <source>Undo completed for the last rename operation.</source>
        <translation>De laatste hernoeming is ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Er bestaat geen toewijzing voor het Unicode-teken in de doel-multibytecodetabel</translation>
    </message>
    <message>
        <source>The destination folder %1 cannot be created: %2</source>
        <translation>De doelmap %1 kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>Another batch is running</source>
        <translation>Er loopt al een andere batch</translation>
    </message>
    <message>
        <source>Renaming %1 to %2</source>
        <translation>%1 hernoemen naar %2</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>%1 verplaatsen naar %2</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>%1 kopiëren naar %2</translation>
    </message>
    <message>
        <source>Moving %1 back to %2</source>
        <translation>%1 terugzetten naar %2</translation>
    </message>
    <message>
        <source>Locking %1</source>
        <translation>%1 vergrendelen</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... en nog %1</translation>
    </message>
    <message>
        <source>Undo finished, but %1 file(s) stayed at their new names: another file now holds the old name.

%2

The undo log keeps these files. Move the other files out of the way and undo again.</source>
        <translation>Ongedaan maken voltooid, maar %1 bestand(en) bleven op hun nieuwe naam: een ander bestand heeft nu de oude naam.

%2

Het logboek om ongedaan te maken bewaart deze bestanden. Verplaats de andere bestanden en maak opnieuw ongedaan.</translation>
    </message>
    <message>
        <source>Batch finished with errors. A CSV log has been saved in AppData.

Renamed: %1
Skipped as clashes: %2
Failed: %3

%4

The full list of failures: %5</source>
        <translation>Batch voltooid met fouten. Er is een CSV-logboek opgeslagen in AppData.

Hernoemd: %1
Overgeslagen als conflict: %2
Mislukt: %3

%4

De volledige lijst van fouten: %5</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Ongewijzigd</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <translation>Zelfde nieuwe naam als rij %1</translation>
    </message>
    <message>
        <source>A file of this name is already there</source>
        <translation>Er bestaat al een bestand met deze naam</translation>
    </message>
    <message>
        <source>Name too long for the file system</source>
        <translation>Naam te lang voor het bestandssysteem</translation>
    </message>
    <message>
        <source>Empty name</source>
        <translation>Lege naam</translation>
    </message>
    <message>
        <source>No preview yet</source>
        <translation>Nog geen voorbeeld</translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <translation>
            <numerusform>%n te lang</numerusform>
            <numerusform>%n te lang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <translation>
            <numerusform>%n leeg</numerusform>
            <numerusform>%n leeg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not built</source>
        <translation>
            <numerusform>%n niet gemaakt</numerusform>
            <numerusform>%n niet gemaakt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>%n ongewijzigd</numerusform>
            <numerusform>%n ongewijzigd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>%n gereed</numerusform>
            <numerusform>%n gereed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... en nog %n</numerusform>
            <numerusform>... en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Proceed to rename files as shown in the preview?</source>
        <translation>Bestanden hernoemen zoals getoond in het voorbeeld?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be renamed.</source>
        <translation>
            <numerusform>%n bestand wordt hernoemd.</numerusform>
            <numerusform>%n bestanden worden hernoemd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n bestand wordt gekopieerd.</numerusform>
            <numerusform>%n bestanden worden gekopieerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be moved.</source>
        <translation>
            <numerusform>%n bestand wordt verplaatst.</numerusform>
            <numerusform>%n bestanden worden verplaatst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) keep their name.</source>
        <translation>
            <numerusform>%n bestand houdt zijn naam.</numerusform>
            <numerusform>%n bestanden houden hun naam.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo completed for %1 batch(es).</source>
        <translation>Ongedaan maken voltooid voor %1 batch(es).</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 bestand(en)</translation>
    </message>
    <message>
        <source>renamed in place</source>
        <translation>ter plekke hernoemd</translation>
    </message>
    <message>
        <source>copied or moved</source>
        <translation>gekopieerd of verplaatst</translation>
    </message>
    <message>
        <source>No date taken</source>
        <translation>Geen opnamedatum</translation>
    </message>
    <message>
        <source>No value for %1</source>
        <translation>Geen waarde voor %1</translation>
    </message>
    <message>
        <source>Ready (row %1 has the same new name)</source>
        <translation>Gereed (rij %1 heeft dezelfde nieuwe naam)</translation>
    </message>
    <message>
        <source>Will be named %1 (%2)</source>
        <translation>Krijgt de naam %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Overgeslagen: %1</translation>
    </message>
    <message>
        <source>Overwrites the file there</source>
        <translation>Overschrijft het bestand dat er staat</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Weggelaten: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without a value</source>
        <translation>
            <numerusform>%n zonder waarde</numerusform>
            <numerusform>%n zonder waarde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n numbered</source>
        <translation>
            <numerusform>%n genummerd</numerusform>
            <numerusform>%n genummerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwrite(s)</source>
        <translation>
            <numerusform>%n overschrijving</numerusform>
            <numerusform>%n overschrijvingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n overgeslagen</numerusform>
            <numerusform>%n overgeslagen</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2: %3</source>
        <translation>rij %1: %2: %3</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 bytes)</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) cannot be used; nothing was renamed:</source>
        <translation>
            <numerusform>%n nieuwe naam kan niet worden gebruikt; er is niets hernoemd:</numerusform>
            <numerusform>%n nieuwe namen kunnen niet worden gebruikt; er is niets hernoemd:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out because their new name cannot be used:</source>
        <translation>
            <numerusform>%n bestand is weggelaten omdat de nieuwe naam niet kan worden gebruikt:</numerusform>
            <numerusform>%n bestanden zijn weggelaten omdat hun nieuwe naam niet kan worden gebruikt:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them get a number, their name being taken.</source>
        <translation>
            <numerusform>%n ervan krijgt een nummer, omdat de naam bezet is.</numerusform>
            <numerusform>%n ervan krijgen een nummer, omdat de naam bezet is.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them replace the file of that name.</source>
        <translation>
            <numerusform>%n ervan vervangt het bestand met die naam.</numerusform>
            <numerusform>%n ervan vervangen het bestand met die naam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are skipped, their name being taken.</source>
        <translation>
            <numerusform>%n bestand wordt overgeslagen, omdat de naam bezet is.</numerusform>
            <numerusform>%n bestanden worden overgeslagen, omdat de naam bezet is.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out: %1.</source>
        <translation>
            <numerusform>%n bestand wordt weggelaten: %1.</numerusform>
            <numerusform>%n bestanden worden weggelaten: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Same new name as %1</source>
        <translation>Zelfde nieuwe naam als %1</translation>
    </message>
    <message>
        <source>Ready (%1 has the same new name)</source>
        <translation>Gereed (%1 heeft dezelfde nieuwe naam)</translation>
    </message>
    <message numerus="yes">
        <source>+ %n companion file(s)</source>
        <translation>
            <numerusform>+ %n begeleidend bestand</numerusform>
            <numerusform>+ %n begeleidende bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out by you</source>
        <translation>Door u weggelaten</translation>
    </message>
    <message numerus="yes">
        <source>%n left out by you</source>
        <translation>
            <numerusform>%n door u weggelaten</numerusform>
            <numerusform>%n door u weggelaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out by you.</source>
        <translation>
            <numerusform>%n bestand wordt door u weggelaten.</numerusform>
            <numerusform>%n bestanden worden door u weggelaten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>/undo cannot be combined with /dryrun: an undo cannot be tried out.</source>
        <translation>/undo kan niet worden gecombineerd met /dryrun: ongedaan maken kan niet worden uitgeprobeerd.</translation>
    </message>
    <message>
        <source>/undo takes no files or folders: it reverts the last batch from its undo log.</source>
        <translation>/undo neemt geen bestanden of mappen: het draait de laatste batch terug vanuit zijn logboek.</translation>
    </message>
    <message>
        <source>/descending needs /sort=name, date or size.</source>
        <translation>/descending heeft /sort=name, date of size nodig.</translation>
    </message>
    <message>
        <source>/undo-history only lists the batches that can be undone: give it nothing else.</source>
        <translation>/undo-history toont alleen de batches die ongedaan kunnen worden gemaakt: geef verder niets op.</translation>
    </message>
    <message>
        <source>No files or folders given.</source>
        <translation>Geen bestanden of mappen opgegeven.</translation>
    </message>
    <message>
        <source>File or folder not found: %1</source>
        <translation>Bestand of map niet gevonden: %1</translation>
    </message>
    <message>
        <source>These files or folders could not be read, so their files were left out:
%1</source>
        <translation>Deze bestanden of mappen konden niet worden gelezen, dus hun bestanden zijn weggelaten:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) have _ in place of %1: the target drive refuses these characters.</source>
        <translation>
            <numerusform>%n nieuwe naam heeft _ in plaats van %1: het doelstation weigert deze tekens.</numerusform>
            <numerusform>%n nieuwe namen hebben _ in plaats van %1: het doelstation weigert deze tekens.</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder not found:
%1</source>
        <translation>Bestand of map niet gevonden:
%1</translation>
    </message>
    <message>
        <source>/onError takes stop or skip, not &quot;%1&quot;.</source>
        <translation>/onError neemt stop of skip, niet ‘%1’.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>--%1 neemt een geheel getal, niet ‘%2’.</translation>
    </message>
    <message>
        <source>--%1 takes true or false, not &quot;%2&quot;.</source>
        <translation>--%1 neemt true of false, niet ‘%2’.</translation>
    </message>
    <message>
        <source>--%1 takes %2 (or 0 to %3), not &quot;%4&quot;.</source>
        <translation>--%1 neemt %2 (of 0 tot %3), niet ‘%4’.</translation>
    </message>
    <message>
        <source>run one batch from the command line</source>
        <translation>één batch vanaf de opdrachtregel uitvoeren</translation>
    </message>
    <message>
        <source>no window and no message boxes; messages are printed
(information to stdout, warnings and errors to stderr)</source>
        <translation>geen venster en geen berichtvensters; berichten worden afgedrukt
(informatie naar stdout, waarschuwingen en fouten naar stderr)</translation>
    </message>
    <message>
        <source>build the preview only; touch no file. With /quiet the
preview is printed: original path, TAB, new name, one
line per file (TAB, CR, LF and \ written as \t \r \n \\)</source>
        <translation>alleen het voorbeeld maken; geen bestand aanraken. Met /quiet
wordt het voorbeeld afgedrukt: oorspronkelijk pad, TAB, nieuwe
naam, één regel per bestand (TAB, CR, LF en \ geschreven als \t \r \n \\)</translation>
    </message>
    <message>
        <source>find and replace with regular expressions</source>
        <translation>zoeken en vervangen met reguliere expressies</translation>
    </message>
    <message>
        <source>revert the last batch from its undo log instead; a file
now standing at an old name is never replaced: that file
stays at its new name and its line stays in the log</source>
        <translation>in plaats daarvan de laatste batch terugdraaien vanuit zijn logboek;
een bestand dat nu op een oude naam staat wordt nooit vervangen: dat
bestand blijft op zijn nieuwe naam en zijn regel blijft in het logboek</translation>
    </message>
    <message>
        <source>list the batches that can still be undone, newest first
(the last 20; older ones are reverted from the window)</source>
        <translation>de batches tonen die nog ongedaan kunnen worden gemaakt, nieuwste
eerst (de laatste 20; oudere worden vanuit het venster teruggedraaid)</translation>
    </message>
    <message>
        <source>with /sort: the other way round</source>
        <translation>met /sort: omgekeerd</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>deze tekst tonen</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>name pattern, e.g. {counter}_{name} or {taken:yyyymmdd_hhnnss};
the keywords are listed in the window&apos;s pattern help (the
&quot;?&quot; button beside the pattern)</source>
        <translation>naampatroon, bijv. {counter}_{name} of {taken:yyyymmdd_hhnnss};
de trefwoorden staan in de patroonhulp van het venster (de
knop ‘?’ naast het patroon)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>first counter value</source>
        <translation>eerste tellerwaarde</translation>
    </message>
    <message>
        <source>counter digits (1 to 10)</source>
        <translation>cijfers van de teller (1 tot 10)</translation>
    </message>
    <message>
        <source>lower|upper|title|sentence</source>
        <translation>lower|upper|title|sentence</translation>
    </message>
    <message>
        <source>case of the new names, in every alphabet: title makes
each word&apos;s first letter upper case, sentence only the
name&apos;s first letter (other: unchanged)</source>
        <translation>hoofdletters van de nieuwe namen, in elk schrift: title maakt
van elk woord de eerste letter een hoofdletter, sentence alleen
de eerste letter van de naam (anders: ongewijzigd)</translation>
    </message>
    <message>
        <source>text to find in the new names</source>
        <translation>tekst om te zoeken in de nieuwe namen</translation>
    </message>
    <message>
        <source>its replacement</source>
        <translation>de vervanging ervan</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT</translation>
    </message>
    <message>
        <source>new extension (empty: keep the extension)</source>
        <translation>nieuwe extensie (leeg: extensie behouden)</translation>
    </message>
    <message>
        <source>skip|overwrite|number</source>
        <translation>skip|overwrite|number</translation>
    </message>
    <message>
        <source>when the target exists (default: number)</source>
        <translation>als het doel bestaat (standaard: number)</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>load a preset first; absent options then keep its values</source>
        <translation>eerst een voorinstelling laden; ontbrekende opties houden dan haar waarden</translation>
    </message>
    <message>
        <source>stop|skip</source>
        <translation>stop|skip</translation>
    </message>
    <message>
        <source>when a file cannot be renamed: stop there (default),
or skip it, go on, and list the failures at the end</source>
        <translation>als een bestand niet kan worden hernoemd: daar stoppen (standaard),
of het overslaan, doorgaan en de fouten aan het eind tonen</translation>
    </message>
    <message>
        <source>PATTERNS</source>
        <translation>PATRONEN</translation>
    </message>
    <message>
        <source>take only the files of folders that fit one of the
patterns, e.g. &quot;*.jpg;*.png&quot; (* any text, ? one
character, case ignored)</source>
        <translation>alleen de bestanden nemen van mappen die passen bij een van de
patronen, bijv. &quot;*.jpg;*.png&quot; (* willekeurige tekst, ? één
teken, hoofdletters genegeerd)</translation>
    </message>
    <message>
        <source>rename the folders given themselves, not their files
(with --includeSubfolders=true every folder below them
too; the deepest are renamed first). Folders are renamed
in place only: copy and move refuse them.</source>
        <translation>de opgegeven mappen zelf hernoemen, niet hun bestanden
(met --includeSubfolders=true ook elke map eronder; de
diepste eerst). Mappen worden alleen ter plekke hernoemd:
kopiëren en verplaatsen weigeren ze.</translation>
    </message>
    <message>
        <source>The switch /%1 takes no value.</source>
        <translation>De schakelaar /%1 neemt geen waarde.</translation>
    </message>
    <message>
        <source>The option /%1 needs a value: /%1=VALUE.</source>
        <translation>De optie /%1 heeft een waarde nodig: /%1=WAARDE.</translation>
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
        <translation>Gebruik: morvane [BESTAND|MAP...]
         morvane /cli [/quiet] [OPTIES] BESTAND|MAP...
         morvane /cli [/quiet] /undo
         morvane /cli [/quiet] /undo-history

Hernoemt bestanden in een batch. Zonder /cli opent het venster met de
opgegeven bestanden en mappen. Met /cli loopt één batch zonder vragen: de
opties worden toegepast, het voorbeeld wordt gemaakt en de nieuwe namen
worden toegepast.
</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Schakelaars:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Folders as items:</source>
        <translation>Mappen als items:</translation>
    </message>
    <message>
        <source>Preset keys, applied after /preset= and before the options above:</source>
        <translation>Voorinstellingssleutels, toegepast na /preset= en vóór de opties hierboven:</translation>
    </message>
    <message>
        <source>The preset keys %1 are the options of the same name above.
</source>
        <translation>De voorinstellingssleutels %1 zijn de opties met dezelfde naam hierboven.
</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fout: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Waarschuwing: </translation>
    </message>
    <message>
        <source>Try &apos;morvane --help&apos; for more information.
</source>
        <translation>Probeer ‘morvane --help’ voor meer informatie.
</translation>
    </message>
    <message>
        <source>/quiet runs a batch only together with /cli.</source>
        <translation>/quiet voert alleen samen met /cli een batch uit.</translation>
    </message>
    <message>
        <source>Error: cannot write to standard output.
</source>
        <translation>Fout: kan niet naar standaarduitvoer schrijven.
</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n bestand dat al in de lijst stond is niet opnieuw toegevoegd.</numerusform>
            <numerusform>%n bestanden die al in de lijst stonden zijn niet opnieuw toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>These were left out because they are not regular files (a broken link, a FIFO):
%1</source>
        <translation>Deze zijn weggelaten omdat het geen gewone bestanden zijn (een verbroken koppeling, een FIFO):
%1</translation>
    </message>
    <message>
        <source>Unknown option --%1</source>
        <translation>Onbekende optie --%1</translation>
    </message>
    <message>
        <source>Unknown sort key &quot;%1&quot;: use /sort=name, date, size, taken or none.</source>
        <translation>Onbekende sorteersleutel &quot;%1&quot;: gebruik /sort=name, date, size, taken of none.</translation>
    </message>
    <message>
        <source>--%1 takes [+|-][D ]HH:MM[:SS], e.g. +01:30 or &quot;-1 00:00&quot;, not &quot;%2&quot;.</source>
        <translation>--%1 verwacht [+|-][D ]HH:MM[:SS], bijv. +01:30 of &quot;-1 00:00&quot;, niet &quot;%2&quot;.</translation>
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
        <translation>volgorde van de bestanden voordat ze worden genummerd:
name zoals bestandsbeheerders namen tonen (hoofdletters
genegeerd, getallen op waarde), date laatst geschreven, size in
bytes, taken de opnamedatum van een foto of video (bestanden
zonder als laatste, op de tijd van --takenFallback indien gezet);
bij gelijkheid op naam. none (standaard) houdt de gegeven
volgorde, de bestanden van elke map op naam</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) are not valid UTF-8 and show their bytes as \xE9; --fromEncoding=cp1252 (or latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) reads them as text.</source>
        <translation>
            <numerusform>Namen die geen geldige UTF-8 zijn: %n; hun bytes verschijnen als \xE9. --fromEncoding=cp1252 (of latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) leest ze als tekst.</numerusform>
            <numerusform>Namen die geen geldige UTF-8 zijn: %n; hun bytes verschijnen als \xE9. --fromEncoding=cp1252 (of latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) leest ze als tekst.</numerusform>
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
Elke schakelaar en optie kan ook worden geschreven als --naam of
--naam=waarde, in elke combinatie van hoofd- en kleine letters. Andere
argumenten zijn bestanden (toegevoegd) en mappen (hun bestanden toegevoegd;
met submappen als de voorinstelling dat zegt). Een pad waarvan de naam op een
optie lijkt, zoals /pattern=x, kan worden geschreven als /./pattern=x, en elk
argument na -- is een pad. Een doelmap is een volledig pad of begint met ~/
voor de persoonlijke map.

Symbolische koppelingen worden als koppeling hernoemd en verplaatst. Kopiëren
naar map kopieert het bestand waarnaar een koppeling wijst, zoals cp doet.
Er loopt één batch of één keer ongedaan maken tegelijk.

Nieuwe namen houden : ? * &lt; &gt; | &quot; \ waar het doelbestandssysteem ze aanneemt
(ext4, btrfs, XFS, tmpfs); op FAT, exFAT, NTFS en SMB-shares worden ze _
(gemeld voordat er iets verplaatst wordt), en --windowsSafe=true vervangt ze
overal. / en stuurtekens worden altijd _.
--transliterate=true schrijft elke naam in gewone Latijnse letters;
--normalize=nfc|nfd slaat accenten samengesteld of ontleed op (none: zoals
elke naam ze heeft); zoeken en vervangen vinden beide vormen gelijk.
--counterPerFolder=true begint {counter} opnieuw in elke map.
Namen die geen UTF-8 zijn, tonen hun vreemde bytes als \xE9 en houden ze
tot ze hernoemd worden; --fromEncoding=cp1252|latin1|cp437|cp850|
shift_jis|gbk|big5|koi8-r leest ze als tekst: caf\xE9.txt wordt café.txt.

Afsluitstatus: 0 alles klaar, 1 iets geweigerd, weggelaten of ongedaan gemaakt, 2 gebruiksfout.
</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Ready: %1 become _ here (the drive refuses them)</source>
        <translation>Gereed: %1 worden hier _ (het station weigert ze)</translation>
    </message>
    <message>
        <source>Error in regular expression at offset %1: %2</source>
        <translation>Fout in reguliere expressie op positie %1: %2</translation>
    </message>
    <message>
        <source>Photo metadata, audio tags and picture sizes cannot be read: the module morvane-metadata.so could not be loaded (%1)</source>
        <translation>Fotometadata, audiotags en afbeeldingsafmetingen kunnen niet worden gelezen: de module morvane-metadata.so kon niet worden geladen (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand ‘%1’ niet openen. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Kan bestand ‘%1’ niet lezen. %2</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Er bestaat geen toewijzing voor het Unicode-teken in de doel-multibytecodetabel</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>Ongeldige tekens in pad</translation>
    </message>
    <message>
        <source>No files loaded. Add files first.</source>
        <translation>Geen bestanden geladen. Voeg eerst bestanden toe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be named exactly: its name is not valid UTF-8 text</source>
        <translation>‘%1’ kan niet exact worden benoemd: de naam is geen geldige UTF-8-tekst</translation>
    </message>
    <message>
        <source>%1 is not a keyword: it stays as typed</source>
        <translation>%1 is geen trefwoord: het blijft zoals getypt</translation>
    </message>
    <message>
        <source>%1 has no closing brace: it stays as typed</source>
        <translation>%1 heeft geen sluitaccolade: het blijft zoals getypt</translation>
    </message>
    <message>
        <source>The counter reaches %1 at row %2, more than its %3 digit(s): set the digits to %4 to keep the names in order</source>
        <translation>De teller bereikt %1 op rij %2, meer dan zijn %3 cijfer(s): zet de cijfers op %4 om de namen op volgorde te houden</translation>
    </message>
    <message>
        <source>No date taken: the modified time is used</source>
        <translation>Geen opnamedatum: de wijzigingstijd wordt gebruikt</translation>
    </message>
    <message>
        <source>No date taken: the creation time is used</source>
        <translation>Geen opnamedatum: de aanmaaktijd wordt gebruikt</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>Geen UTF-8</translation>
    </message>
</context>
<context>
    <name>PatternHelp</name>
    <message>
        <source>{name:1:8} - substring of the original name</source>
        <translation>{name:1:8} - deel van de oorspronkelijke naam</translation>
    </message>
    <message>
        <source>{imgw}/{imgh} - image width/height when available</source>
        <translation>{imgw}/{imgh} - breedte/hoogte van de afbeelding indien beschikbaar</translation>
    </message>
    <message>
        <source>{taken} - date taken, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} formatted</source>
        <translation>{taken} - opnamedatum, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} opgemaakt</translation>
    </message>
    <message>
        <source>{camera} - make and model; {make}, {model}, {lens}, {iso}</source>
        <translation>{camera} - merk en model; {make}, {model}, {lens}, {iso}</translation>
    </message>
    <message>
        <source>{exif:Exif.Photo.FNumber} - any Exif, IPTC or XMP key</source>
        <translation>{exif:Exif.Photo.FNumber} - elke Exif-, IPTC- of XMP-sleutel</translation>
    </message>
    <message>
        <source>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</source>
        <translation>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</translation>
    </message>
    <message>
        <source>{name} - file name after string replacement</source>
        <translation>{name} - bestandsnaam na tekstvervanging</translation>
    </message>
    <message>
        <source>{list} - imported name list entry</source>
        <translation>{list} - item uit de geïmporteerde namenlijst</translation>
    </message>
    <message>
        <source>{ext} - original file extension without dot</source>
        <translation>{ext} - oorspronkelijke bestandsextensie zonder punt</translation>
    </message>
    <message>
        <source>{counter} - auto-increment number</source>
        <translation>{counter} - automatisch oplopend getal</translation>
    </message>
    <message>
        <source>{date} - current date</source>
        <translation>{date} - huidige datum</translation>
    </message>
    <message>
        <source>{time} - current time</source>
        <translation>{time} - huidige tijd</translation>
    </message>
    <message>
        <source>{created} - file creation date</source>
        <translation>{created} - aanmaakdatum van het bestand</translation>
    </message>
    <message>
        <source>{modified} - file modification date</source>
        <translation>{modified} - wijzigingsdatum van het bestand</translation>
    </message>
    <message>
        <source>{parent}/{folder} - parent folder name</source>
        <translation>{parent}/{folder} - naam van de bovenliggende map</translation>
    </message>
    <message>
        <source>{size} - file size in bytes</source>
        <translation>{size} - bestandsgrootte in bytes</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>The file &quot;%1&quot; is not UTF-8 text</source>
        <translation>Het bestand ‘%1’ is geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand ‘%1’ niet openen. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Kan bestand ‘%1’ niet lezen. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a preset</source>
        <translation>Het bestand ‘%1’ is te groot voor een voorinstelling</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan bestand ‘%1’ niet aanmaken. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Kan bestand ‘%1’ niet schrijven. %2</translation>
    </message>
</context>
<context>
    <name>PreviewStatus</name>
    <message>
        <source>Preview out of date: press Preview (F5), or Rename to rebuild it and confirm</source>
        <translation>Voorbeeld verouderd: druk op Voorbeeld (F5), of op Hernoemen om het opnieuw te maken en te bevestigen</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>This version of the software is out of date. You must download the current version %1 to continue using the software.</source>
        <translation>Deze versie van het programma is verouderd. U moet de huidige versie %1 downloaden om het programma te blijven gebruiken.</translation>
    </message>
    <message>
        <source>The new version %1 is available</source>
        <translation>De nieuwe versie %1 is beschikbaar</translation>
    </message>
    <message>
        <source>What&apos;s new:</source>
        <translation>Wat is er nieuw:</translation>
    </message>
</context>
<context>
    <name>morvane::AppTexts</name>
    <message>
        <source>add files</source>
        <translation>bestanden toevoegen</translation>
    </message>
    <message>
        <source>add a folder</source>
        <translation>een map toevoegen</translation>
    </message>
    <message>
        <source>preview the new names</source>
        <translation>voorbeeld van de nieuwe namen</translation>
    </message>
    <message>
        <source>rename the files</source>
        <translation>de bestanden hernoemen</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <translation>de laatste hernoeming ongedaan maken</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>instellingen</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>deze hulp</translation>
    </message>
    <message>
        <source>remove the selected files from the list</source>
        <translation>de geselecteerde bestanden uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Sneltoetsen:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versie: %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>This software is protected by copyright law and international treaties. </source>
        <translation>Dit programma wordt beschermd door het auteursrecht en internationale verdragen. </translation>
    </message>
    <message>
        <source>Unauthorised reproduction or distribution of this program, or any portion of it, </source>
        <translation>Onbevoegde verveelvoudiging of verspreiding van dit programma, of van een deel ervan, </translation>
    </message>
    <message>
        <source>may result in severe civil and criminal penalties, and will be prosecuted </source>
        <translation>kan leiden tot zware civiel- en strafrechtelijke sancties en zal worden vervolgd </translation>
    </message>
    <message>
        <source>to the maximum extent possible under the law.</source>
        <translation>in de ruimste mate die de wet toestaat.</translation>
    </message>
    <message>
        <source>Copyright (c) %1 Quenzel. All rights reserved.</source>
        <translation>Copyright (c) %1 Quenzel. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Pattern defines how the new file name will be built.</source>
        <translation>Het patroon bepaalt hoe de nieuwe bestandsnaam wordt opgebouwd.</translation>
    </message>
    <message>
        <source>You can combine plain text with keywords in braces.</source>
        <translation>U kunt gewone tekst combineren met trefwoorden tussen accolades.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Voorbeelden:</translation>
    </message>
    <message>
        <source>Supported keywords:</source>
        <translation>Ondersteunde trefwoorden:</translation>
    </message>
    <message>
        <source>Formatting examples:</source>
        <translation>Voorbeelden van opmaak:</translation>
    </message>
    <message>
        <source>Photo metadata (JPEG, TIFF, PNG, raw; empty when absent):</source>
        <translation>Fotometadata (JPEG, TIFF, PNG, raw; leeg als ze ontbreken):</translation>
    </message>
    <message>
        <source>Audio tags (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</source>
        <translation>Audiotags (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</translation>
    </message>
</context>
<context>
    <name>morvane::CommandBar</name>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Map toevoegen...</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>Geselecteerde items verwijderen</translation>
    </message>
    <message>
        <source>Preview Result</source>
        <translation>Voorbeeld van resultaat</translation>
    </message>
    <message>
        <source>Rename Files!</source>
        <translation>Bestanden hernoemen!</translation>
    </message>
    <message>
        <source>Undo Last Rename</source>
        <translation>Laatste hernoeming ongedaan maken</translation>
    </message>
    <message>
        <source>Undo history...</source>
        <translation>Geschiedenis van ongedaan maken...</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Voorinstelling opslaan</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Voorinstelling laden</translation>
    </message>
    <message>
        <source>Load Name List</source>
        <translation>Namenlijst laden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>Over het programma</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Live voorbeeld</translation>
    </message>
    <message>
        <source>Live preview: rebuild the preview as rules, files or their order change</source>
        <translation>Live voorbeeld: het voorbeeld opnieuw maken als regels, bestanden of hun volgorde veranderen</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Alleen problemen tonen</translation>
    </message>
    <message>
        <source>Show only rows that would not land as previewed</source>
        <translation>Alleen rijen tonen die niet zouden uitkomen zoals in het voorbeeld</translation>
    </message>
    <message>
        <source>Rename folders</source>
        <translation>Mappen hernoemen</translation>
    </message>
    <message>
        <source>Rename folders: added and dropped folders are renamed themselves, not their files (with Include subfolders, every folder below them too)</source>
        <translation>Mappen hernoemen: toegevoegde en neergezette mappen worden zelf hernoemd, niet hun bestanden (met ‘Submappen meenemen’ ook elke map eronder)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Submappen meenemen</translation>
    </message>
    <message>
        <source>Folders added or dropped bring the files of their subfolders too</source>
        <translation>Toegevoegde of neergezette mappen brengen ook de bestanden van hun submappen mee</translation>
    </message>
    <message>
        <source>Folder mask: *.jpg;*.png</source>
        <translation>Mapmasker: *.jpg;*.png</translation>
    </message>
    <message>
        <source>Only files of added or dropped folders that fit one of these patterns (separated by &quot;;&quot;, * any text, ? one character, letter case ignored); empty takes every file</source>
        <translation>Alleen bestanden van toegevoegde of neergezette mappen die passen bij een van deze patronen (gescheiden door &quot;;&quot;, * willekeurige tekst, ? één teken, hoofdletters genegeerd); leeg neemt elk bestand</translation>
    </message>
    <message>
        <source>Folder mask</source>
        <translation>Mapmasker</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Meer opdrachten</translation>
    </message>
</context>
<context>
    <name>morvane::Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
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
        <translation>Kies bestanden om toe te voegen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Kies een map</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... en nog %1</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:

%1</source>
        <translation>Deze mappen konden niet worden gelezen, dus hun bestanden zijn niet toegevoegd:

%1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... en nog %n</numerusform>
            <numerusform>... en nog %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file name(s) are not valid UTF-8 and cannot be renamed safely, so they were skipped:

%1</source>
        <translation>
            <numerusform>%n bestandsnaam is geen geldige UTF-8 en kan niet veilig worden hernoemd, dus is overgeslagen:

%1</numerusform>
            <numerusform>%n bestandsnamen zijn geen geldige UTF-8 en kunnen niet veilig worden hernoemd, dus zijn overgeslagen:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n bestand dat al in de lijst stond is niet opnieuw toegevoegd.</numerusform>
            <numerusform>%n bestanden die al in de lijst stonden zijn niet opnieuw toegevoegd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>morvane::FileListModel</name>
    <message>
        <source>Old: %1
New: %2</source>
        <translation>Oud: %1
Nieuw: %2</translation>
    </message>
    <message>
        <source>Original Name</source>
        <translation>Oorspronkelijke naam</translation>
    </message>
    <message>
        <source>New Name (preview)</source>
        <translation>Nieuwe naam (voorbeeld)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Verplaatst</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Hernoemd</translation>
    </message>
    <message>
        <source>Skipped: its name was taken</source>
        <translation>Overgeslagen: de naam was bezet</translation>
    </message>
    <message>
        <source>Left out: its new name could not be used</source>
        <translation>Weggelaten: de nieuwe naam kon niet worden gebruikt</translation>
    </message>
    <message>
        <source>Not renamed: the batch stopped or failed here</source>
        <translation>Niet hernoemd: de batch stopte of mislukte hier</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Opnamedatum</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Bewerkt</translation>
    </message>
</context>
<context>
    <name>morvane::FileListView</name>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>The files to rename with their new names; Delete removes the selected ones</source>
        <translation>De te hernoemen bestanden met hun nieuwe namen; Delete verwijdert de geselecteerde</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Geselecteerde verwijderen</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Drop files or folders here, or press Ctrl+O / Ctrl+Shift+O</source>
        <translation>Sleep bestanden of mappen hierheen, of druk op Ctrl+O / Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Opnamedatum</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Weglaten</translation>
    </message>
    <message>
        <source>Take part</source>
        <translation>Meenemen</translation>
    </message>
    <message>
        <source>Reset name</source>
        <translation>Naam herstellen</translation>
    </message>
</context>
<context>
    <name>morvane::HelpBrowser</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Pattern and keywords</source>
        <translation>Patroon en trefwoorden</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Opdrachtregel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>morvane::HomePageLink</name>
    <message>
        <source>Opens the program&apos;s home page in the web browser</source>
        <translation>Opent de website van het programma in de webbrowser</translation>
    </message>
</context>
<context>
    <name>morvane::InstallerDownload</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan bestand ‘%1’ niet aanmaken. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Kan bestand ‘%1’ niet schrijven. %2</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2 and redirected to %3.</source>
        <translation>De server antwoordde HTTP %1 %2 en stuurde door naar %3.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2.</source>
        <translation>De server antwoordde HTTP %1 %2.</translation>
    </message>
    <message>
        <source>Cannot find downloaded file.</source>
        <translation>Kan het gedownloade bestand niet vinden.</translation>
    </message>
</context>
<context>
    <name>morvane::MainWindow</name>
    <message>
        <source>An unexpected error stopped the operation</source>
        <translation>Een onverwachte fout heeft de bewerking gestopt</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Bestanden: %1</translation>
    </message>
    <message>
        <source>Nothing to rename. Add files and build a preview first.</source>
        <translation>Niets te hernoemen. Voeg bestanden toe en maak eerst een voorbeeld.</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>Geen logboek om ongedaan te maken gevonden in AppData.</translation>
    </message>
    <message>
        <source>Undo the %1 newest batch(es), newest first?</source>
        <translation>De nieuwste batches (%1) ongedaan maken, nieuwste eerst?</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Kies de doelmap</translation>
    </message>
</context>
<context>
    <name>morvane::NewVersionDialog</name>
    <message>
        <source>Update Now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>morvane::OperationPanel</name>
    <message>
        <source>Rename in place</source>
        <translation>Ter plekke hernoemen</translation>
    </message>
    <message>
        <source>Copy to folder</source>
        <translation>Kopiëren naar map</translation>
    </message>
    <message>
        <source>MOVE to folder</source>
        <translation>VERPLAATSEN naar map</translation>
    </message>
    <message>
        <source>Destinati&amp;on:</source>
        <translation>&amp;Doel:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Kies de doelmap</translation>
    </message>
    <message>
        <source>Op&amp;eration:</source>
        <translation>&amp;Bewerking:</translation>
    </message>
    <message>
        <source>Copy 1 file</source>
        <translation>1 bestand kopiëren</translation>
    </message>
    <message>
        <source>Copy %1 files</source>
        <translation>%1 bestanden kopiëren</translation>
    </message>
    <message>
        <source>Move 1 file</source>
        <translation>1 bestand verplaatsen</translation>
    </message>
    <message>
        <source>Move %1 files</source>
        <translation>%1 bestanden verplaatsen</translation>
    </message>
    <message>
        <source>Rename 1 file</source>
        <translation>1 bestand hernoemen</translation>
    </message>
    <message>
        <source>Rename %1 files</source>
        <translation>%1 bestanden hernoemen</translation>
    </message>
</context>
<context>
    <name>morvane::RuleFiles</name>
    <message>
        <source>Preset JSON (*.json)</source>
        <translation>Voorinstelling JSON (*.json)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv);;All files (*)</source>
        <translation>Namenlijst (*.txt *.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv)</source>
        <translation>Namenlijst (*.txt *.csv)</translation>
    </message>
</context>
<context>
    <name>morvane::RulePanel</name>
    <message>
        <source>&amp;Find in name:</source>
        <translation>&amp;Zoeken in naam:</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>&amp;Vervangen door:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Keywords of the pattern</source>
        <translation>Trefwoorden van het patroon</translation>
    </message>
    <message>
        <source>Pattern help</source>
        <translation>Patroonhulp</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>&amp;Patroon:</translation>
    </message>
    <message>
        <source>&amp;New extension:</source>
        <translation>E&amp;xtensie:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Ongewijzigd</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>kleine letters</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>HOOFDLETTERS</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Elk Woord Hoofdletter</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Zin met hoofdletter</translation>
    </message>
    <message>
        <source>&amp;Case:</source>
        <translation>&amp;Hoofdletters:</translation>
    </message>
    <message>
        <source>&amp;Insert text</source>
        <translation>&amp;Tekst invoegen</translation>
    </message>
    <message>
        <source>&amp;at position:</source>
        <translation>op p&amp;ositie:</translation>
    </message>
    <message>
        <source>Remove fir&amp;st:</source>
        <translation>&amp;Eerste verwijderen:</translation>
    </message>
    <message>
        <source>Remove &amp;last:</source>
        <translation>&amp;Laatste verwijderen:</translation>
    </message>
    <message>
        <source>Remove fro&amp;m position</source>
        <translation>Verwijderen v&amp;anaf positie</translation>
    </message>
    <message>
        <source>Remove from</source>
        <translation>Verwijderen vanaf</translation>
    </message>
    <message>
        <source>&amp;until position:</source>
        <translation>tot pos&amp;itie:</translation>
    </message>
    <message>
        <source>&amp;Trim from text:</source>
        <translation>&amp;Knippen vanaf:</translation>
    </message>
    <message>
        <source>Trim until te&amp;xt:</source>
        <translation>Knippen tot tek&amp;st:</translation>
    </message>
    <message>
        <source>Collapse &amp;double spaces</source>
        <translation>Dubbele spaties samenvoe&amp;gen</translation>
    </message>
    <message>
        <source>Remove c&amp;haracters:</source>
        <translation>Tekens ve&amp;rwijderen:</translation>
    </message>
    <message>
        <source>Add leading &amp;zeroes to the numbers. Digits count:</source>
        <translation>Voorloopnullen toevoegen aan getallen. &amp;Cijfers:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Insert a keyword at the cursor</source>
        <translation>Een trefwoord bij de cursor invoegen</translation>
    </message>
    <message>
        <source>Insert a keyword</source>
        <translation>Een trefwoord invoegen</translation>
    </message>
    <message>
        <source>Name and extension</source>
        <translation>Naam en extensie</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>File and picture size</source>
        <translation>Bestands- en afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>If {counter} keyword is used in Pattern, then apply the following rules:</source>
        <translation>Als het trefwoord {counter} in het patroon staat, deze regels toepassen:</translation>
    </message>
    <message>
        <source>Counter &amp;start:</source>
        <translation>&amp;Beginwaarde teller:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>&amp;Cijfers:</translation>
    </message>
    <message>
        <source>Restart in each f&amp;older</source>
        <translation>Opnieuw beginnen in elke m&amp;ap</translation>
    </message>
    <message>
        <source>The counter starts again at its start value in each folder, in list order</source>
        <translation>De teller begint in elke map opnieuw bij zijn beginwaarde, in de volgorde van de lijst</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>If the file name already exists, then apply the following change:</source>
        <translation>Als de bestandsnaam al bestaat, deze wijziging toepassen:</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>Wij&amp;ziging:</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Use &amp;Regular Expressions</source>
        <translation>&amp;Reguliere expressies gebruiken</translation>
    </message>
    <message>
        <source>Rename &amp;folders</source>
        <translation>&amp;Mappen hernoemen</translation>
    </message>
    <message>
        <source>Added and dropped folders are renamed themselves, not their files</source>
        <translation>Toegevoegde en neergezette mappen worden zelf hernoemd, niet hun bestanden</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Tekens</translation>
    </message>
    <message>
        <source>&amp;Latin letters only</source>
        <translation>A&amp;lleen Latijnse letters</translation>
    </message>
    <message>
        <source>Accents removed and other scripts spelt in Latin letters: Noël becomes Noel</source>
        <translation>Accenten verwijderd en andere schriften in Latijnse letters gespeld: Noël wordt Noel</translation>
    </message>
    <message>
        <source>&amp;Windows-safe names</source>
        <translation>Namen veilig voor &amp;Windows</translation>
    </message>
    <message>
        <source>Replace : ? * &lt; &gt; | &quot; \ by _ everywhere, for a USB stick or a Windows share; on drives that refuse them they are replaced anyway</source>
        <translation>Vervangt : ? * &lt; &gt; | &quot; \ overal door _, voor een USB-stick of een Windows-share; op stations die ze weigeren worden ze toch vervangen</translation>
    </message>
    <message>
        <source>As each name has it</source>
        <translation>Zoals elke naam ze heeft</translation>
    </message>
    <message>
        <source>Composed (NFC)</source>
        <translation>Samengesteld (NFC)</translation>
    </message>
    <message>
        <source>Decomposed (NFD)</source>
        <translation>Ontleed (NFD)</translation>
    </message>
    <message>
        <source>How accented letters are stored in new names; macOS writes them decomposed</source>
        <translation>Hoe letters met accenten in nieuwe namen worden opgeslagen; macOS schrijft ze ontleed</translation>
    </message>
    <message>
        <source>&amp;Accents stored:</source>
        <translation>Accenten &amp;opgeslagen:</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>&amp;Update modified date/time</source>
        <translation>Wijzigings&amp;datum/-tijd bijwerken</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>System follows the desktop&apos;s light or dark colours</source>
        <translation>Systeem volgt de lichte of donkere kleuren van het bureaublad</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Thema:</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>When a file cannot be renamed:</source>
        <translation>Als een bestand niet kan worden hernoemd:</translation>
    </message>
    <message>
        <source>Stop (default)</source>
        <translation>Stoppen (standaard)</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>Overslaan en doorgaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Auto-number</source>
        <translation>Automatisch nummeren</translation>
    </message>
    <message>
        <source>Include &amp;hidden folders</source>
        <translation>&amp;Verborgen mappen meenemen</translation>
    </message>
    <message>
        <source>With Include subfolders, folders whose name starts with &quot;.&quot; (.git, .cache) are entered too; renaming inside them can break the program that owns them</source>
        <translation>Met ‘Submappen meenemen’ worden ook mappen betreden waarvan de naam met &quot;.&quot; begint (.git, .cache); hernoemen daarbinnen kan het programma waarvan ze zijn beschadigen</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Foto&apos;s en video&apos;s</translation>
    </message>
    <message>
        <source>Show it as a problem</source>
        <translation>Als probleem tonen</translation>
    </message>
    <message>
        <source>Use its modified time</source>
        <translation>De wijzigingstijd gebruiken</translation>
    </message>
    <message>
        <source>Use its creation time</source>
        <translation>De aanmaaktijd gebruiken</translation>
    </message>
    <message>
        <source>What {taken} gives a file that has no date taken; the Status column says which rows use the file&apos;s time</source>
        <translation>Wat {taken} geeft voor een bestand zonder opnamedatum; de kolom Status noemt de rijen die de tijd van het bestand gebruiken</translation>
    </message>
    <message>
        <source>Added to every {taken}, for a camera whose clock was wrong: [+|-][D ]HH:MM[:SS], e.g. +01:30 or -1 00:00</source>
        <translation>Opgeteld bij elke {taken}, voor een camera met een verkeerd ingestelde klok: [+|-][D ]HH:MM[:SS], bijv. +01:30 of -1 00:00</translation>
    </message>
    <message>
        <source>Not a time shift, so none is applied. %1</source>
        <translation>Geen tijdverschuiving, dus er wordt geen toegepast. %1</translation>
    </message>
    <message>
        <source>When a file has no date taken:</source>
        <translation>Als een bestand geen opnamedatum heeft:</translation>
    </message>
    <message>
        <source>Shift date taken &amp;by:</source>
        <translation>Opnamedatum ver&amp;schuiven met:</translation>
    </message>
    <message>
        <source>Rename com&amp;panion files with their file</source>
        <translation>Be&amp;geleidende bestanden met hun bestand hernoemen</translation>
    </message>
    <message>
        <source>Sidecars beside a file with its name (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) get its new name and go where it goes</source>
        <translation>Begeleidende bestanden naast een bestand met zijn naam (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) krijgen zijn nieuwe naam en gaan mee waar het heen gaat</translation>
    </message>
    <message>
        <source>Leave as they are</source>
        <translation>Laten zoals ze zijn</translation>
    </message>
    <message>
        <source>Windows Western (cp1252)</source>
        <translation>Windows West-Europees (cp1252)</translation>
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
        <translation>DOS West-Europees (cp850)</translation>
    </message>
    <message>
        <source>Japanese (Shift JIS)</source>
        <translation>Japans (Shift JIS)</translation>
    </message>
    <message>
        <source>Chinese simplified (GBK)</source>
        <translation>Vereenvoudigd Chinees (GBK)</translation>
    </message>
    <message>
        <source>Chinese traditional (Big5)</source>
        <translation>Traditioneel Chinees (Big5)</translation>
    </message>
    <message>
        <source>Russian (KOI8-R)</source>
        <translation>Russisch (KOI8-R)</translation>
    </message>
    <message>
        <source>Names shown with \xE9 come from an old system: read in its encoding, caf\xE9.txt becomes café.txt</source>
        <translation>Namen met \xE9 komen van een oud systeem: in de codering daarvan gelezen wordt caf\xE9.txt café.txt</translation>
    </message>
    <message>
        <source>&amp;Names not in UTF-8:</source>
        <translation>&amp;Namen niet in UTF-8:</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBar</name>
    <message>
        <source>  Add the files</source>
        <translation>  Voeg de bestanden toe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>  Working: %1 of %2</source>
        <translation>  Bezig: %1 van %2</translation>
    </message>
</context>
<context>
    <name>morvane::Theme</name>
    <message>
        <source>The visual style &quot;%1&quot; cannot be applied: it is not among the program&apos;s resources. The default look is used.</source>
        <translation>De visuele stijl ‘%1’ kan niet worden toegepast: hij hoort niet bij de bronnen van het programma. Het standaarduiterlijk wordt gebruikt.</translation>
    </message>
</context>
<context>
    <name>morvane::UndoHistoryDialog</name>
    <message>
        <source>Undo history</source>
        <translation>Geschiedenis van ongedaan maken</translation>
    </message>
    <message>
        <source>Newest first. Undoing a batch undoes every newer batch first, one after another.</source>
        <translation>Nieuwste eerst. Een batch ongedaan maken maakt eerst elke nieuwere batch ongedaan, de een na de ander.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Rename in place</source>
        <translation>Ter plekke hernoemen</translation>
    </message>
    <message>
        <source>Copy or move to folder</source>
        <translation>Kopiëren of verplaatsen naar map</translation>
    </message>
    <message>
        <source>Undo through selected</source>
        <translation>Ongedaan maken tot en met geselecteerde</translation>
    </message>
</context>
<context>
    <name>morvane::UpDownButtons</name>
    <message>
        <source>Increase</source>
        <translation>Verhogen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verlagen</translation>
    </message>
</context>
</TS>
