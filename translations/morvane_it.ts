<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Batch</name>
    <message>
        <source>Please select a destination folder for Copy/Move mode.</source>
        <translation>Seleziona una cartella di destinazione per la modalità Copia/Sposta.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; is not a full path. Give it from the root, such as /home/you/Photos, or from your home folder, such as ~/Photos.</source>
        <translation>La cartella di destinazione «%1» non è un percorso completo. Indicala dalla radice, come /home/tu/Foto, o dalla tua cartella home, come ~/Foto.</translation>
    </message>
    <message>
        <source>Please build preview first (click &quot;Preview Result&quot; button).</source>
        <translation>Crea prima l&apos;anteprima (pulsante «Anteprima del risultato»).</translation>
    </message>
    <message>
        <source>Batch completed. A CSV log has been saved in AppData.</source>
        <translation>Lotto completato. Un registro CSV è stato salvato in AppData.</translation>
    </message>
    <message>
        <source>Batch cancelled after %1 of %2 file(s). A CSV log of what was done has been saved in AppData; Undo Last Rename reverts it.</source>
        <translation>Lotto annullato dopo %1 di %2 file. Un registro CSV di quanto fatto è stato salvato in AppData; «Annulla l&apos;ultima rinomina» lo ripristina.</translation>
    </message>
    <message>
        <source>Batch cancelled before any file was renamed.</source>
        <translation>Lotto annullato prima di rinominare qualsiasi file.</translation>
    </message>
    <message>
        <source>Undo cancelled after %1 file(s). Undo Last Rename again puts back the rest.</source>
        <translation>Annullamento interrotto dopo %1 file. «Annulla l&apos;ultima rinomina» di nuovo ripristina il resto.</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>Impossibile trovare il file specificato</translation>
    </message>
    <message>
        <source>The specified path was not found</source>
        <translation>Impossibile trovare il percorso specificato</translation>
    </message>
    <message>
        <source>The specified file already exists</source>
        <translation>Il file specificato esiste già</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n folder(s). Folders are renamed in place only: choose &quot;Rename in place&quot;, or remove the folders from the list. Nothing was copied or moved.</source>
        <translation>
            <numerusform>L&apos;elenco contiene %n cartella. Le cartelle si rinominano solo sul posto: scegli «Rinomina sul posto» o rimuovi le cartelle dall&apos;elenco. Non è stato copiato né spostato nulla.</numerusform>
            <numerusform>L&apos;elenco contiene %n cartelle. Le cartelle si rinominano solo sul posto: scegli «Rinomina sul posto» o rimuovi le cartelle dall&apos;elenco. Non è stato copiato né spostato nulla.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>Il file è cambiato mentre veniva copiato</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>Nessun registro di annullamento trovato in AppData.</translation>
    </message>
    <message>
        <source>Undo completed for the last rename operation.</source>
        <translation>Annullamento completato per l&apos;ultima operazione di rinomina.</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Nessuna corrispondenza per il carattere Unicode nella code page multibyte di destinazione</translation>
    </message>
    <message>
        <source>The destination folder %1 cannot be created: %2</source>
        <translation>Impossibile creare la cartella di destinazione %1: %2</translation>
    </message>
    <message>
        <source>Another batch is running</source>
        <translation>È in corso un altro lotto</translation>
    </message>
    <message>
        <source>Renaming %1 to %2</source>
        <translation>Rinomina di %1 in %2</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>Spostamento di %1 in %2</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>Copia di %1 in %2</translation>
    </message>
    <message>
        <source>Moving %1 back to %2</source>
        <translation>Ripristino di %1 in %2</translation>
    </message>
    <message>
        <source>Locking %1</source>
        <translation>Blocco di %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <source>Undo finished, but %1 file(s) stayed at their new names: another file now holds the old name.

%2

The undo log keeps these files. Move the other files out of the way and undo again.</source>
        <translation>Annullamento terminato, ma %1 file sono rimasti con il nuovo nome: un altro file ha ora il vecchio nome.

%2

Il registro di annullamento conserva questi file. Sposta gli altri file e annulla di nuovo.</translation>
    </message>
    <message>
        <source>Batch finished with errors. A CSV log has been saved in AppData.

Renamed: %1
Skipped as clashes: %2
Failed: %3

%4

The full list of failures: %5</source>
        <translation>Lotto terminato con errori. Un registro CSV è stato salvato in AppData.

Rinominati: %1
Saltati per conflitto: %2
Non riusciti: %3

%4

L&apos;elenco completo degli errori: %5</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Invariato</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <translation>Stesso nuovo nome della riga %1</translation>
    </message>
    <message>
        <source>A file of this name is already there</source>
        <translation>Esiste già un file con questo nome</translation>
    </message>
    <message>
        <source>Name too long for the file system</source>
        <translation>Nome troppo lungo per il file system</translation>
    </message>
    <message>
        <source>Empty name</source>
        <translation>Nome vuoto</translation>
    </message>
    <message>
        <source>No preview yet</source>
        <translation>Ancora nessuna anteprima</translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <translation>
            <numerusform>%n troppo lungo</numerusform>
            <numerusform>%n troppo lunghi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <translation>
            <numerusform>%n vuoto</numerusform>
            <numerusform>%n vuoti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not built</source>
        <translation>
            <numerusform>%n non creato</numerusform>
            <numerusform>%n non creati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>%n invariato</numerusform>
            <numerusform>%n invariati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>%n pronto</numerusform>
            <numerusform>%n pronti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... e %n altro</numerusform>
            <numerusform>... e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Proceed to rename files as shown in the preview?</source>
        <translation>Rinominare i file come mostrato nell&apos;anteprima?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be renamed.</source>
        <translation>
            <numerusform>%n file sarà rinominato.</numerusform>
            <numerusform>%n file saranno rinominati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n file sarà copiato.</numerusform>
            <numerusform>%n file saranno copiati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be moved.</source>
        <translation>
            <numerusform>%n file sarà spostato.</numerusform>
            <numerusform>%n file saranno spostati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) keep their name.</source>
        <translation>
            <numerusform>%n file mantiene il suo nome.</numerusform>
            <numerusform>%n file mantengono il loro nome.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo completed for %1 batch(es).</source>
        <translation>Annullamento completato per %1 lotti.</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>renamed in place</source>
        <translation>rinominati sul posto</translation>
    </message>
    <message>
        <source>copied or moved</source>
        <translation>copiati o spostati</translation>
    </message>
    <message>
        <source>No date taken</source>
        <translation>Nessuna data di scatto</translation>
    </message>
    <message>
        <source>No value for %1</source>
        <translation>Nessun valore per %1</translation>
    </message>
    <message>
        <source>Ready (row %1 has the same new name)</source>
        <translation>Pronto (la riga %1 ha lo stesso nuovo nome)</translation>
    </message>
    <message>
        <source>Will be named %1 (%2)</source>
        <translation>Si chiamerà %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Saltato: %1</translation>
    </message>
    <message>
        <source>Overwrites the file there</source>
        <translation>Sovrascrive il file presente</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Escluso: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without a value</source>
        <translation>
            <numerusform>%n senza valore</numerusform>
            <numerusform>%n senza valore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n numbered</source>
        <translation>
            <numerusform>%n numerato</numerusform>
            <numerusform>%n numerati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwrite(s)</source>
        <translation>
            <numerusform>%n sovrascrittura</numerusform>
            <numerusform>%n sovrascritture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n saltato</numerusform>
            <numerusform>%n saltati</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2: %3</source>
        <translation>riga %1: %2: %3</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 byte)</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) cannot be used; nothing was renamed:</source>
        <translation>
            <numerusform>%n nuovo nome non si può usare; non è stato rinominato nulla:</numerusform>
            <numerusform>%n nuovi nomi non si possono usare; non è stato rinominato nulla:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out because their new name cannot be used:</source>
        <translation>
            <numerusform>%n file è stato escluso perché il suo nuovo nome non si può usare:</numerusform>
            <numerusform>%n file sono stati esclusi perché il loro nuovo nome non si può usare:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them get a number, their name being taken.</source>
        <translation>
            <numerusform>%n di essi riceve un numero, perché il nome è occupato.</numerusform>
            <numerusform>%n di essi ricevono un numero, perché il nome è occupato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them replace the file of that name.</source>
        <translation>
            <numerusform>%n di essi sostituisce il file con quel nome.</numerusform>
            <numerusform>%n di essi sostituiscono il file con quel nome.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are skipped, their name being taken.</source>
        <translation>
            <numerusform>%n file viene saltato, perché il nome è occupato.</numerusform>
            <numerusform>%n file vengono saltati, perché il nome è occupato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out: %1.</source>
        <translation>
            <numerusform>%n file viene escluso: %1.</numerusform>
            <numerusform>%n file vengono esclusi: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Same new name as %1</source>
        <translation>Stesso nuovo nome di %1</translation>
    </message>
    <message>
        <source>Ready (%1 has the same new name)</source>
        <translation>Pronto (%1 ha lo stesso nuovo nome)</translation>
    </message>
    <message numerus="yes">
        <source>+ %n companion file(s)</source>
        <translation>
            <numerusform>+ %n file associato</numerusform>
            <numerusform>+ %n file associati</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out by you</source>
        <translation>Escluso da te</translation>
    </message>
    <message numerus="yes">
        <source>%n left out by you</source>
        <translation>
            <numerusform>%n escluso da te</numerusform>
            <numerusform>%n esclusi da te</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out by you.</source>
        <translation>
            <numerusform>%n file viene escluso da te.</numerusform>
            <numerusform>%n file vengono esclusi da te.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>/undo cannot be combined with /dryrun: an undo cannot be tried out.</source>
        <translation>/undo non può essere combinato con /dryrun: un annullamento non si può provare.</translation>
    </message>
    <message>
        <source>/undo takes no files or folders: it reverts the last batch from its undo log.</source>
        <translation>/undo non accetta file né cartelle: ripristina l&apos;ultimo lotto dal suo registro di annullamento.</translation>
    </message>
    <message>
        <source>/descending needs /sort=name, date or size.</source>
        <translation>/descending richiede /sort=name, date o size.</translation>
    </message>
    <message>
        <source>/undo-history only lists the batches that can be undone: give it nothing else.</source>
        <translation>/undo-history elenca solo i lotti che si possono annullare: non indicare nient&apos;altro.</translation>
    </message>
    <message>
        <source>No files or folders given.</source>
        <translation>Nessun file o cartella indicato.</translation>
    </message>
    <message>
        <source>File or folder not found: %1</source>
        <translation>File o cartella non trovato: %1</translation>
    </message>
    <message>
        <source>These files or folders could not be read, so their files were left out:
%1</source>
        <translation>Impossibile leggere questi file o cartelle, quindi i loro file sono stati esclusi:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) have _ in place of %1: the target drive refuses these characters.</source>
        <translation>
            <numerusform>%n nuovo nome ha _ al posto di %1: l&apos;unità di destinazione rifiuta questi caratteri.</numerusform>
            <numerusform>%n nuovi nomi hanno _ al posto di %1: l&apos;unità di destinazione rifiuta questi caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder not found:
%1</source>
        <translation>File o cartella non trovato:
%1</translation>
    </message>
    <message>
        <source>/onError takes stop or skip, not &quot;%1&quot;.</source>
        <translation>/onError accetta stop o skip, non «%1».</translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>--%1 accetta un numero intero, non «%2».</translation>
    </message>
    <message>
        <source>--%1 takes true or false, not &quot;%2&quot;.</source>
        <translation>--%1 accetta true o false, non «%2».</translation>
    </message>
    <message>
        <source>--%1 takes %2 (or 0 to %3), not &quot;%4&quot;.</source>
        <translation>--%1 accetta %2 (o da 0 a %3), non «%4».</translation>
    </message>
    <message>
        <source>run one batch from the command line</source>
        <translation>esegue un lotto dalla riga di comando</translation>
    </message>
    <message>
        <source>no window and no message boxes; messages are printed
(information to stdout, warnings and errors to stderr)</source>
        <translation>nessuna finestra e nessun messaggio a comparsa; i messaggi sono stampati
(informazioni su stdout, avvisi ed errori su stderr)</translation>
    </message>
    <message>
        <source>build the preview only; touch no file. With /quiet the
preview is printed: original path, TAB, new name, one
line per file (TAB, CR, LF and \ written as \t \r \n \\)</source>
        <translation>crea solo l&apos;anteprima; non tocca alcun file. Con /quiet
l&apos;anteprima viene stampata: percorso originale, TAB, nuovo nome,
una riga per file (TAB, CR, LF e \ scritti come \t \r \n \\)</translation>
    </message>
    <message>
        <source>find and replace with regular expressions</source>
        <translation>trova e sostituisci con espressioni regolari</translation>
    </message>
    <message>
        <source>revert the last batch from its undo log instead; a file
now standing at an old name is never replaced: that file
stays at its new name and its line stays in the log</source>
        <translation>ripristina invece l&apos;ultimo lotto dal suo registro; un file
che ora occupa un vecchio nome non viene mai sostituito: quel
file resta col nuovo nome e la sua riga resta nel registro</translation>
    </message>
    <message>
        <source>list the batches that can still be undone, newest first
(the last 20; older ones are reverted from the window)</source>
        <translation>elenca i lotti che si possono ancora annullare, dal più recente
(gli ultimi 20; i precedenti si annullano dalla finestra)</translation>
    </message>
    <message>
        <source>with /sort: the other way round</source>
        <translation>con /sort: in ordine inverso</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostra questo testo</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TESTO</translation>
    </message>
    <message>
        <source>name pattern, e.g. {counter}_{name} or {taken:yyyymmdd_hhnnss};
the keywords are listed in the window&apos;s pattern help (the
&quot;?&quot; button beside the pattern)</source>
        <translation>modello del nome, ad es. {counter}_{name} o {taken:yyyymmdd_hhnnss};
le parole chiave sono elencate nella guida del modello della
finestra (il pulsante «?» accanto al modello)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>first counter value</source>
        <translation>primo valore del contatore</translation>
    </message>
    <message>
        <source>counter digits (1 to 10)</source>
        <translation>cifre del contatore (da 1 a 10)</translation>
    </message>
    <message>
        <source>lower|upper|title|sentence</source>
        <translation>lower|upper|title|sentence</translation>
    </message>
    <message>
        <source>case of the new names, in every alphabet: title makes
each word&apos;s first letter upper case, sentence only the
name&apos;s first letter (other: unchanged)</source>
        <translation>maiuscole dei nuovi nomi, in ogni alfabeto: title rende
maiuscola la prima lettera di ogni parola, sentence solo la
prima lettera del nome (altro: invariato)</translation>
    </message>
    <message>
        <source>text to find in the new names</source>
        <translation>testo da trovare nei nuovi nomi</translation>
    </message>
    <message>
        <source>its replacement</source>
        <translation>il suo sostituto</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EST</translation>
    </message>
    <message>
        <source>new extension (empty: keep the extension)</source>
        <translation>nuova estensione (vuota: mantiene l&apos;estensione)</translation>
    </message>
    <message>
        <source>skip|overwrite|number</source>
        <translation>skip|overwrite|number</translation>
    </message>
    <message>
        <source>when the target exists (default: number)</source>
        <translation>quando la destinazione esiste (predefinito: number)</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>load a preset first; absent options then keep its values</source>
        <translation>carica prima una preimpostazione; le opzioni assenti mantengono i suoi valori</translation>
    </message>
    <message>
        <source>stop|skip</source>
        <translation>stop|skip</translation>
    </message>
    <message>
        <source>when a file cannot be renamed: stop there (default),
or skip it, go on, and list the failures at the end</source>
        <translation>quando un file non si può rinominare: fermarsi lì (predefinito),
o saltarlo, proseguire ed elencare gli errori alla fine</translation>
    </message>
    <message>
        <source>PATTERNS</source>
        <translation>MODELLI</translation>
    </message>
    <message>
        <source>take only the files of folders that fit one of the
patterns, e.g. &quot;*.jpg;*.png&quot; (* any text, ? one
character, case ignored)</source>
        <translation>prende solo i file delle cartelle che corrispondono a uno dei
modelli, ad es. &quot;*.jpg;*.png&quot; (* qualsiasi testo, ? un
carattere, maiuscole ignorate)</translation>
    </message>
    <message>
        <source>rename the folders given themselves, not their files
(with --includeSubfolders=true every folder below them
too; the deepest are renamed first). Folders are renamed
in place only: copy and move refuse them.</source>
        <translation>rinomina le cartelle indicate stesse, non i loro file
(con --includeSubfolders=true anche ogni cartella sottostante;
le più profonde per prime). Le cartelle si rinominano solo
sul posto: copia e spostamento le rifiutano.</translation>
    </message>
    <message>
        <source>The switch /%1 takes no value.</source>
        <translation>L&apos;opzione /%1 non accetta valori.</translation>
    </message>
    <message>
        <source>The option /%1 needs a value: /%1=VALUE.</source>
        <translation>L&apos;opzione /%1 richiede un valore: /%1=VALORE.</translation>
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
        <translation>Uso: morvane [FILE|CARTELLA...]
     morvane /cli [/quiet] [OPZIONI] FILE|CARTELLA...
     morvane /cli [/quiet] /undo
     morvane /cli [/quiet] /undo-history

Rinomina file in blocco. Senza /cli si apre la finestra con i file e le
cartelle indicati. Con /cli un lotto viene eseguito senza domande: le opzioni
sono applicate, l&apos;anteprima è creata e i nuovi nomi sono applicati.
</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Opzioni senza valore:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Folders as items:</source>
        <translation>Cartelle come elementi:</translation>
    </message>
    <message>
        <source>Preset keys, applied after /preset= and before the options above:</source>
        <translation>Chiavi di preimpostazione, applicate dopo /preset= e prima delle opzioni sopra:</translation>
    </message>
    <message>
        <source>The preset keys %1 are the options of the same name above.
</source>
        <translation>Le chiavi di preimpostazione %1 sono le opzioni con lo stesso nome qui sopra.
</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Errore: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Avviso: </translation>
    </message>
    <message>
        <source>Try &apos;morvane --help&apos; for more information.
</source>
        <translation>Prova «morvane --help» per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>/quiet runs a batch only together with /cli.</source>
        <translation>/quiet esegue un lotto solo insieme a /cli.</translation>
    </message>
    <message>
        <source>Error: cannot write to standard output.
</source>
        <translation>Errore: impossibile scrivere sullo standard output.
</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n file già nell&apos;elenco non è stato aggiunto di nuovo.</numerusform>
            <numerusform>%n file già nell&apos;elenco non sono stati aggiunti di nuovo.</numerusform>
        </translation>
    </message>
    <message>
        <source>These were left out because they are not regular files (a broken link, a FIFO):
%1</source>
        <translation>Sono stati esclusi perché non sono file normali (un collegamento interrotto, una FIFO):
%1</translation>
    </message>
    <message>
        <source>Unknown option --%1</source>
        <translation>Opzione sconosciuta --%1</translation>
    </message>
    <message>
        <source>Unknown sort key &quot;%1&quot;: use /sort=name, date, size, taken or none.</source>
        <translation>Chiave di ordinamento sconosciuta «%1»: usa /sort=name, date, size, taken o none.</translation>
    </message>
    <message>
        <source>--%1 takes [+|-][D ]HH:MM[:SS], e.g. +01:30 or &quot;-1 00:00&quot;, not &quot;%2&quot;.</source>
        <translation>--%1 accetta [+|-][G ]HH:MM[:SS], ad es. +01:30 o «-1 00:00», non «%2».</translation>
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
        <translation>ordine dei file prima della numerazione:
name come i gestori di file elencano i nomi (maiuscole ignorate,
numeri per valore), date dell&apos;ultima scrittura, size in byte,
taken la data di scatto di una foto o di un video (i file senza
alla fine, per l&apos;ora di --takenFallback se impostato); a parità
per nome. none (predefinito) mantiene l&apos;ordine dato, i file di
ogni cartella in ordine di nome</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) are not valid UTF-8 and show their bytes as \xE9; --fromEncoding=cp1252 (or latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) reads them as text.</source>
        <translation>
            <numerusform>Nomi che non sono UTF-8 valido: %n; i loro byte appaiono come \xE9. --fromEncoding=cp1252 (o latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) li legge come testo.</numerusform>
            <numerusform>Nomi che non sono UTF-8 valido: %n; i loro byte appaiono come \xE9. --fromEncoding=cp1252 (o latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) li legge come testo.</numerusform>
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
Ogni opzione può anche essere scritta come --nome o --nome=valore, con
qualsiasi combinazione di maiuscole. Gli altri argomenti sono file (aggiunti)
e cartelle (aggiunti i loro file; con le sottocartelle se la preimpostazione lo
prevede). Un percorso il cui nome sembra un&apos;opzione, come /pattern=x, può essere
scritto /./pattern=x, e ogni argomento dopo -- è un percorso. Una cartella di
destinazione è un percorso completo o inizia con ~/ per la cartella home.

I collegamenti simbolici sono rinominati e spostati come collegamenti. Copia
nella cartella copia il file a cui punta un collegamento, come fa cp. Si esegue
un solo lotto o annullamento alla volta.

I nuovi nomi mantengono : ? * &lt; &gt; | &quot; \ dove il file system di destinazione li
accetta (ext4, btrfs, XFS, tmpfs); su FAT, exFAT, NTFS e condivisioni SMB
diventano _ (segnalato prima di spostare qualsiasi cosa), e --windowsSafe=true li
sostituisce ovunque. / e i caratteri di controllo diventano sempre _.
--transliterate=true scrive ogni nome in semplici lettere latine;
--normalize=nfc|nfd salva gli accenti composti o scomposti (none: come li ha
ogni nome); trova e sostituisci riconoscono entrambe le forme allo stesso modo.
--counterPerFolder=true fa ripartire {counter} in ogni cartella.
I nomi che non sono UTF-8 mostrano i byte estranei come \xE9 e li tengono
finché non vengono rinominati; --fromEncoding=cp1252|latin1|cp437|cp850|
shift_jis|gbk|big5|koi8-r li legge come testo: caf\xE9.txt diventa café.txt.

Stato di uscita: 0 tutto fatto, 1 qualcosa rifiutato, escluso o annullato, 2 errore d&apos;uso.
</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Ready: %1 become _ here (the drive refuses them)</source>
        <translation>Pronto: %1 diventano _ qui (l&apos;unità li rifiuta)</translation>
    </message>
    <message>
        <source>Error in regular expression at offset %1: %2</source>
        <translation>Errore nell&apos;espressione regolare alla posizione %1: %2</translation>
    </message>
    <message>
        <source>Photo metadata, audio tags and picture sizes cannot be read: the module morvane-metadata.so could not be loaded (%1)</source>
        <translation>Impossibile leggere metadati delle foto, tag audio e dimensioni delle immagini: impossibile caricare il modulo morvane-metadata.so (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossibile leggere il file «%1». %2</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Nessuna corrispondenza per il carattere Unicode nella code page multibyte di destinazione</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>Caratteri non validi nel percorso</translation>
    </message>
    <message>
        <source>No files loaded. Add files first.</source>
        <translation>Nessun file caricato. Aggiungi prima dei file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be named exactly: its name is not valid UTF-8 text</source>
        <translation>Impossibile dare a «%1» esattamente il nome: il suo nome non è testo UTF-8 valido</translation>
    </message>
    <message>
        <source>%1 is not a keyword: it stays as typed</source>
        <translation>%1 non è una parola chiave: resta com&apos;è scritta</translation>
    </message>
    <message>
        <source>%1 has no closing brace: it stays as typed</source>
        <translation>%1 non ha la parentesi di chiusura: resta com&apos;è scritta</translation>
    </message>
    <message>
        <source>The counter reaches %1 at row %2, more than its %3 digit(s): set the digits to %4 to keep the names in order</source>
        <translation>Il contatore arriva a %1 alla riga %2, oltre le sue %3 cifre: imposta le cifre a %4 per mantenere i nomi in ordine</translation>
    </message>
    <message>
        <source>No date taken: the modified time is used</source>
        <translation>Nessuna data di scatto: si usa l&apos;ora di modifica</translation>
    </message>
    <message>
        <source>No date taken: the creation time is used</source>
        <translation>Nessuna data di scatto: si usa l&apos;ora di creazione</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>Non UTF-8</translation>
    </message>
</context>
<context>
    <name>PatternHelp</name>
    <message>
        <source>{name:1:8} - substring of the original name</source>
        <translation>{name:1:8} - sottostringa del nome originale</translation>
    </message>
    <message>
        <source>{imgw}/{imgh} - image width/height when available</source>
        <translation>{imgw}/{imgh} - larghezza/altezza dell&apos;immagine, se disponibile</translation>
    </message>
    <message>
        <source>{taken} - date taken, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} formatted</source>
        <translation>{taken} - data di scatto, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} formattata</translation>
    </message>
    <message>
        <source>{camera} - make and model; {make}, {model}, {lens}, {iso}</source>
        <translation>{camera} - marca e modello; {make}, {model}, {lens}, {iso}</translation>
    </message>
    <message>
        <source>{exif:Exif.Photo.FNumber} - any Exif, IPTC or XMP key</source>
        <translation>{exif:Exif.Photo.FNumber} - qualsiasi chiave Exif, IPTC o XMP</translation>
    </message>
    <message>
        <source>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</source>
        <translation>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</translation>
    </message>
    <message>
        <source>{name} - file name after string replacement</source>
        <translation>{name} - nome del file dopo la sostituzione del testo</translation>
    </message>
    <message>
        <source>{list} - imported name list entry</source>
        <translation>{list} - voce dell&apos;elenco di nomi importato</translation>
    </message>
    <message>
        <source>{ext} - original file extension without dot</source>
        <translation>{ext} - estensione originale del file senza punto</translation>
    </message>
    <message>
        <source>{counter} - auto-increment number</source>
        <translation>{counter} - numero che aumenta da solo</translation>
    </message>
    <message>
        <source>{date} - current date</source>
        <translation>{date} - data corrente</translation>
    </message>
    <message>
        <source>{time} - current time</source>
        <translation>{time} - ora corrente</translation>
    </message>
    <message>
        <source>{created} - file creation date</source>
        <translation>{created} - data di creazione del file</translation>
    </message>
    <message>
        <source>{modified} - file modification date</source>
        <translation>{modified} - data di modifica del file</translation>
    </message>
    <message>
        <source>{parent}/{folder} - parent folder name</source>
        <translation>{parent}/{folder} - nome della cartella superiore</translation>
    </message>
    <message>
        <source>{size} - file size in bytes</source>
        <translation>{size} - dimensione del file in byte</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>The file &quot;%1&quot; is not UTF-8 text</source>
        <translation>Il file «%1» non è testo UTF-8</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossibile leggere il file «%1». %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a preset</source>
        <translation>Il file «%1» è troppo grande per una preimpostazione</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossibile scrivere il file «%1». %2</translation>
    </message>
</context>
<context>
    <name>PreviewStatus</name>
    <message>
        <source>Preview out of date: press Preview (F5), or Rename to rebuild it and confirm</source>
        <translation>Anteprima non aggiornata: premi Anteprima (F5), o Rinomina per ricrearla e confermare</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>This version of the software is out of date. You must download the current version %1 to continue using the software.</source>
        <translation>Questa versione del programma non è aggiornata. Devi scaricare la versione attuale %1 per continuare a usare il programma.</translation>
    </message>
    <message>
        <source>The new version %1 is available</source>
        <translation>È disponibile la nuova versione %1</translation>
    </message>
    <message>
        <source>What&apos;s new:</source>
        <translation>Novità:</translation>
    </message>
</context>
<context>
    <name>morvane::AppTexts</name>
    <message>
        <source>add files</source>
        <translation>aggiungi file</translation>
    </message>
    <message>
        <source>add a folder</source>
        <translation>aggiungi una cartella</translation>
    </message>
    <message>
        <source>preview the new names</source>
        <translation>anteprima dei nuovi nomi</translation>
    </message>
    <message>
        <source>rename the files</source>
        <translation>rinomina i file</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <translation>annulla l&apos;ultima rinomina</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>impostazioni</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>questa guida</translation>
    </message>
    <message>
        <source>remove the selected files from the list</source>
        <translation>rimuovi dall&apos;elenco i file selezionati</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Scorciatoie da tastiera:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Sito web: %1</translation>
    </message>
    <message>
        <source>This software is protected by copyright law and international treaties. </source>
        <translation>Questo programma è protetto dalle leggi sul diritto d&apos;autore e dai trattati internazionali. </translation>
    </message>
    <message>
        <source>Unauthorised reproduction or distribution of this program, or any portion of it, </source>
        <translation>La riproduzione o distribuzione non autorizzata di questo programma, o di una sua parte, </translation>
    </message>
    <message>
        <source>may result in severe civil and criminal penalties, and will be prosecuted </source>
        <translation>può comportare gravi sanzioni civili e penali, e sarà perseguita </translation>
    </message>
    <message>
        <source>to the maximum extent possible under the law.</source>
        <translation>nella misura massima consentita dalla legge.</translation>
    </message>
    <message>
        <source>Copyright (c) %1 Quenzel. All rights reserved.</source>
        <translation>Copyright (c) %1 Quenzel. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Pattern defines how the new file name will be built.</source>
        <translation>Il modello definisce come sarà costruito il nuovo nome del file.</translation>
    </message>
    <message>
        <source>You can combine plain text with keywords in braces.</source>
        <translation>Puoi combinare testo semplice e parole chiave tra parentesi graffe.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Esempi:</translation>
    </message>
    <message>
        <source>Supported keywords:</source>
        <translation>Parole chiave supportate:</translation>
    </message>
    <message>
        <source>Formatting examples:</source>
        <translation>Esempi di formattazione:</translation>
    </message>
    <message>
        <source>Photo metadata (JPEG, TIFF, PNG, raw; empty when absent):</source>
        <translation>Metadati delle foto (JPEG, TIFF, PNG, raw; vuoti se assenti):</translation>
    </message>
    <message>
        <source>Audio tags (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</source>
        <translation>Tag audio (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</translation>
    </message>
</context>
<context>
    <name>morvane::CommandBar</name>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Aggiungi cartella...</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>Rimuovi elementi selezionati</translation>
    </message>
    <message>
        <source>Preview Result</source>
        <translation>Anteprima del risultato</translation>
    </message>
    <message>
        <source>Rename Files!</source>
        <translation>Rinomina i file!</translation>
    </message>
    <message>
        <source>Undo Last Rename</source>
        <translation>Annulla l&apos;ultima rinomina</translation>
    </message>
    <message>
        <source>Undo history...</source>
        <translation>Cronologia annullamenti...</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salva preimpostazione</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Carica preimpostazione</translation>
    </message>
    <message>
        <source>Load Name List</source>
        <translation>Carica elenco di nomi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Anteprima dal vivo</translation>
    </message>
    <message>
        <source>Live preview: rebuild the preview as rules, files or their order change</source>
        <translation>Anteprima dal vivo: ricrea l&apos;anteprima quando cambiano le regole, i file o il loro ordine</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Mostra solo i problemi</translation>
    </message>
    <message>
        <source>Show only rows that would not land as previewed</source>
        <translation>Mostra solo le righe che non risulterebbero come nell&apos;anteprima</translation>
    </message>
    <message>
        <source>Rename folders</source>
        <translation>Rinomina cartelle</translation>
    </message>
    <message>
        <source>Rename folders: added and dropped folders are renamed themselves, not their files (with Include subfolders, every folder below them too)</source>
        <translation>Rinomina cartelle: le cartelle aggiunte e trascinate sono rinominate esse stesse, non i loro file (con «Includi sottocartelle», anche ogni cartella sottostante)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Includi sottocartelle</translation>
    </message>
    <message>
        <source>Folders added or dropped bring the files of their subfolders too</source>
        <translation>Le cartelle aggiunte o trascinate portano anche i file delle loro sottocartelle</translation>
    </message>
    <message>
        <source>Folder mask: *.jpg;*.png</source>
        <translation>Maschera cartella: *.jpg;*.png</translation>
    </message>
    <message>
        <source>Only files of added or dropped folders that fit one of these patterns (separated by &quot;;&quot;, * any text, ? one character, letter case ignored); empty takes every file</source>
        <translation>Solo i file delle cartelle aggiunte o trascinate che corrispondono a uno di questi modelli (separati da &quot;;&quot;, * qualsiasi testo, ? un carattere, maiuscole ignorate); vuota prende ogni file</translation>
    </message>
    <message>
        <source>Folder mask</source>
        <translation>Maschera cartella</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Altri comandi</translation>
    </message>
</context>
<context>
    <name>morvane::Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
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
        <translation>Seleziona i file da aggiungere</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:

%1</source>
        <translation>Impossibile leggere queste cartelle, quindi i loro file non sono stati aggiunti:

%1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... e %n altro</numerusform>
            <numerusform>... e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file name(s) are not valid UTF-8 and cannot be renamed safely, so they were skipped:

%1</source>
        <translation>
            <numerusform>%n nome di file non è UTF-8 valido e non si può rinominare in sicurezza, quindi è stato saltato:

%1</numerusform>
            <numerusform>%n nomi di file non sono UTF-8 valido e non si possono rinominare in sicurezza, quindi sono stati saltati:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n file già nell&apos;elenco non è stato aggiunto di nuovo.</numerusform>
            <numerusform>%n file già nell&apos;elenco non sono stati aggiunti di nuovo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>morvane::FileListModel</name>
    <message>
        <source>Old: %1
New: %2</source>
        <translation>Vecchio: %1
Nuovo: %2</translation>
    </message>
    <message>
        <source>Original Name</source>
        <translation>Nome originale</translation>
    </message>
    <message>
        <source>New Name (preview)</source>
        <translation>Nuovo nome (anteprima)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Spostato</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Rinominato</translation>
    </message>
    <message>
        <source>Skipped: its name was taken</source>
        <translation>Saltato: il nome era occupato</translation>
    </message>
    <message>
        <source>Left out: its new name could not be used</source>
        <translation>Escluso: il nuovo nome non si poteva usare</translation>
    </message>
    <message>
        <source>Not renamed: the batch stopped or failed here</source>
        <translation>Non rinominato: il lotto si è fermato o non è riuscito qui</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Modificato</translation>
    </message>
</context>
<context>
    <name>morvane::FileListView</name>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>The files to rename with their new names; Delete removes the selected ones</source>
        <translation>I file da rinominare con i loro nuovi nomi; Canc rimuove quelli selezionati</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Rimuovi selezionati</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Drop files or folders here, or press Ctrl+O / Ctrl+Shift+O</source>
        <translation>Trascina qui file o cartelle, oppure premi Ctrl+O / Ctrl+Maiusc+O</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Escludi</translation>
    </message>
    <message>
        <source>Take part</source>
        <translation>Includi</translation>
    </message>
    <message>
        <source>Reset name</source>
        <translation>Ripristina il nome</translation>
    </message>
</context>
<context>
    <name>morvane::HelpBrowser</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Pattern and keywords</source>
        <translation>Modello e parole chiave</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Riga di comando</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>morvane::HomePageLink</name>
    <message>
        <source>Opens the program&apos;s home page in the web browser</source>
        <translation>Apre la pagina web del programma nel browser</translation>
    </message>
</context>
<context>
    <name>morvane::InstallerDownload</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossibile scrivere il file «%1». %2</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2 and redirected to %3.</source>
        <translation>Il server ha risposto HTTP %1 %2 e ha reindirizzato a %3.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2.</source>
        <translation>Il server ha risposto HTTP %1 %2.</translation>
    </message>
    <message>
        <source>Cannot find downloaded file.</source>
        <translation>Impossibile trovare il file scaricato.</translation>
    </message>
</context>
<context>
    <name>morvane::MainWindow</name>
    <message>
        <source>An unexpected error stopped the operation</source>
        <translation>Un errore imprevisto ha fermato l&apos;operazione</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Nothing to rename. Add files and build a preview first.</source>
        <translation>Niente da rinominare. Aggiungi dei file e crea prima un&apos;anteprima.</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>Nessun registro di annullamento trovato in AppData.</translation>
    </message>
    <message>
        <source>Undo the %1 newest batch(es), newest first?</source>
        <translation>Annullare i lotti più recenti (%1), dal più recente?</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Seleziona la cartella di destinazione</translation>
    </message>
</context>
<context>
    <name>morvane::NewVersionDialog</name>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>morvane::OperationPanel</name>
    <message>
        <source>Rename in place</source>
        <translation>Rinomina sul posto</translation>
    </message>
    <message>
        <source>Copy to folder</source>
        <translation>Copia nella cartella</translation>
    </message>
    <message>
        <source>MOVE to folder</source>
        <translation>SPOSTA nella cartella</translation>
    </message>
    <message>
        <source>Destinati&amp;on:</source>
        <translation>&amp;Destinazione:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Seleziona la cartella di destinazione</translation>
    </message>
    <message>
        <source>Op&amp;eration:</source>
        <translation>&amp;Operazione:</translation>
    </message>
    <message>
        <source>Copy 1 file</source>
        <translation>Copia 1 file</translation>
    </message>
    <message>
        <source>Copy %1 files</source>
        <translation>Copia %1 file</translation>
    </message>
    <message>
        <source>Move 1 file</source>
        <translation>Sposta 1 file</translation>
    </message>
    <message>
        <source>Move %1 files</source>
        <translation>Sposta %1 file</translation>
    </message>
    <message>
        <source>Rename 1 file</source>
        <translation>Rinomina 1 file</translation>
    </message>
    <message>
        <source>Rename %1 files</source>
        <translation>Rinomina %1 file</translation>
    </message>
</context>
<context>
    <name>morvane::RuleFiles</name>
    <message>
        <source>Preset JSON (*.json)</source>
        <translation>Preimpostazione JSON (*.json)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv);;All files (*)</source>
        <translation>Elenco di nomi (*.txt *.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv)</source>
        <translation>Elenco di nomi (*.txt *.csv)</translation>
    </message>
</context>
<context>
    <name>morvane::RulePanel</name>
    <message>
        <source>&amp;Find in name:</source>
        <translation>&amp;Trova nel nome:</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>&amp;Sostituisci con:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Keywords of the pattern</source>
        <translation>Parole chiave del modello</translation>
    </message>
    <message>
        <source>Pattern help</source>
        <translation>Guida al modello</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>&amp;Modello:</translation>
    </message>
    <message>
        <source>&amp;New extension:</source>
        <translation>Este&amp;nsione:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Invariato</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>minuscolo</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>MAIUSCOLO</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Iniziali Maiuscole</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Frase con iniziale maiuscola</translation>
    </message>
    <message>
        <source>&amp;Case:</source>
        <translation>Maiuscol&amp;e:</translation>
    </message>
    <message>
        <source>&amp;Insert text</source>
        <translation>&amp;Inserisci testo</translation>
    </message>
    <message>
        <source>&amp;at position:</source>
        <translation>alla &amp;posizione:</translation>
    </message>
    <message>
        <source>Remove fir&amp;st:</source>
        <translation>&amp;Rimuovi i primi:</translation>
    </message>
    <message>
        <source>Remove &amp;last:</source>
        <translation>Rimuovi gli &amp;ultimi:</translation>
    </message>
    <message>
        <source>Remove fro&amp;m position</source>
        <translation>Rimuovi dalla posi&amp;zione</translation>
    </message>
    <message>
        <source>Remove from</source>
        <translation>Rimuovi da</translation>
    </message>
    <message>
        <source>&amp;until position:</source>
        <translation>fino all&amp;a posizione:</translation>
    </message>
    <message>
        <source>&amp;Trim from text:</source>
        <translation>Ta&amp;glia dal testo:</translation>
    </message>
    <message>
        <source>Trim until te&amp;xt:</source>
        <translation>Tag&amp;lia fino al testo:</translation>
    </message>
    <message>
        <source>Collapse &amp;double spaces</source>
        <translation>Ridu&amp;ci spazi doppi</translation>
    </message>
    <message>
        <source>Remove c&amp;haracters:</source>
        <translation>Rimuo&amp;vi caratteri:</translation>
    </message>
    <message>
        <source>Add leading &amp;zeroes to the numbers. Digits count:</source>
        <translation>Aggiungi zeri iniziali ai numeri. Ci&amp;fre:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Insert a keyword at the cursor</source>
        <translation>Inserisci una parola chiave al cursore</translation>
    </message>
    <message>
        <source>Insert a keyword</source>
        <translation>Inserisci una parola chiave</translation>
    </message>
    <message>
        <source>Name and extension</source>
        <translation>Nome ed estensione</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File and picture size</source>
        <translation>Dimensione del file e dell&apos;immagine</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message>
        <source>If {counter} keyword is used in Pattern, then apply the following rules:</source>
        <translation>Se il modello usa la parola chiave {counter}, applica queste regole:</translation>
    </message>
    <message>
        <source>Counter &amp;start:</source>
        <translation>&amp;Inizio contatore:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>&amp;Cifre:</translation>
    </message>
    <message>
        <source>Restart in each f&amp;older</source>
        <translation>Ricomincia in ogni carte&amp;lla</translation>
    </message>
    <message>
        <source>The counter starts again at its start value in each folder, in list order</source>
        <translation>Il contatore riparte dal valore iniziale in ogni cartella, nell&apos;ordine dell&apos;elenco</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflitto</translation>
    </message>
    <message>
        <source>If the file name already exists, then apply the following change:</source>
        <translation>Se il nome del file esiste già, applica questa modifica:</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>&amp;Modifica:</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Use &amp;Regular Expressions</source>
        <translation>Usa &amp;espressioni regolari</translation>
    </message>
    <message>
        <source>Rename &amp;folders</source>
        <translation>Rinomina ca&amp;rtelle</translation>
    </message>
    <message>
        <source>Added and dropped folders are renamed themselves, not their files</source>
        <translation>Le cartelle aggiunte e trascinate sono rinominate esse stesse, non i loro file</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>&amp;Latin letters only</source>
        <translation>Solo lettere lati&amp;ne</translation>
    </message>
    <message>
        <source>Accents removed and other scripts spelt in Latin letters: Noël becomes Noel</source>
        <translation>Accenti rimossi e altre scritture rese in lettere latine: Noël diventa Noel</translation>
    </message>
    <message>
        <source>&amp;Windows-safe names</source>
        <translation>Nomi sicuri per &amp;Windows</translation>
    </message>
    <message>
        <source>Replace : ? * &lt; &gt; | &quot; \ by _ everywhere, for a USB stick or a Windows share; on drives that refuse them they are replaced anyway</source>
        <translation>Sostituisce : ? * &lt; &gt; | &quot; \ con _ ovunque, per una chiavetta USB o una condivisione Windows; sulle unità che li rifiutano vengono sostituiti comunque</translation>
    </message>
    <message>
        <source>As each name has it</source>
        <translation>Come li ha ogni nome</translation>
    </message>
    <message>
        <source>Composed (NFC)</source>
        <translation>Composti (NFC)</translation>
    </message>
    <message>
        <source>Decomposed (NFD)</source>
        <translation>Scomposti (NFD)</translation>
    </message>
    <message>
        <source>How accented letters are stored in new names; macOS writes them decomposed</source>
        <translation>Come sono salvate le lettere accentate nei nuovi nomi; macOS le scrive scomposte</translation>
    </message>
    <message>
        <source>&amp;Accents stored:</source>
        <translation>Accenti &amp;salvati:</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>&amp;Update modified date/time</source>
        <translation>&amp;Aggiorna data/ora di modifica</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>System follows the desktop&apos;s light or dark colours</source>
        <translation>Sistema segue i colori chiari o scuri del desktop</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>When a file cannot be renamed:</source>
        <translation>Quando un file non si può rinominare:</translation>
    </message>
    <message>
        <source>Stop (default)</source>
        <translation>Fermati (predefinito)</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>Saltalo e continua</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Auto-number</source>
        <translation>Numera</translation>
    </message>
    <message>
        <source>Include &amp;hidden folders</source>
        <translation>Incl&amp;udi cartelle nascoste</translation>
    </message>
    <message>
        <source>With Include subfolders, folders whose name starts with &quot;.&quot; (.git, .cache) are entered too; renaming inside them can break the program that owns them</source>
        <translation>Con «Includi sottocartelle» si entra anche nelle cartelle il cui nome inizia con &quot;.&quot; (.git, .cache); rinominare al loro interno può guastare il programma a cui appartengono</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Foto e video</translation>
    </message>
    <message>
        <source>Show it as a problem</source>
        <translation>Mostralo come problema</translation>
    </message>
    <message>
        <source>Use its modified time</source>
        <translation>Usa l&apos;ora di modifica</translation>
    </message>
    <message>
        <source>Use its creation time</source>
        <translation>Usa l&apos;ora di creazione</translation>
    </message>
    <message>
        <source>What {taken} gives a file that has no date taken; the Status column says which rows use the file&apos;s time</source>
        <translation>Ciò che {taken} dà a un file senza data di scatto; la colonna Stato indica quali righe usano l&apos;ora del file</translation>
    </message>
    <message>
        <source>Added to every {taken}, for a camera whose clock was wrong: [+|-][D ]HH:MM[:SS], e.g. +01:30 or -1 00:00</source>
        <translation>Aggiunto a ogni {taken}, per una fotocamera con l&apos;orologio sbagliato: [+|-][G ]HH:MM[:SS], ad es. +01:30 o -1 00:00</translation>
    </message>
    <message>
        <source>Not a time shift, so none is applied. %1</source>
        <translation>Non è uno spostamento di orario, quindi non se ne applica nessuno. %1</translation>
    </message>
    <message>
        <source>When a file has no date taken:</source>
        <translation>Quando un file non ha data di scatto:</translation>
    </message>
    <message>
        <source>Shift date taken &amp;by:</source>
        <translation>S&amp;posta la data di scatto di:</translation>
    </message>
    <message>
        <source>Rename com&amp;panion files with their file</source>
        <translation>Rinominare i &amp;file associati con il loro file</translation>
    </message>
    <message>
        <source>Sidecars beside a file with its name (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) get its new name and go where it goes</source>
        <translation>I file associati accanto a un file e con il suo nome (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) prendono il suo nuovo nome e lo seguono</translation>
    </message>
    <message>
        <source>Leave as they are</source>
        <translation>Lasciarli come sono</translation>
    </message>
    <message>
        <source>Windows Western (cp1252)</source>
        <translation>Windows occidentale (cp1252)</translation>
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
        <translation>DOS occidentale (cp850)</translation>
    </message>
    <message>
        <source>Japanese (Shift JIS)</source>
        <translation>Giapponese (Shift JIS)</translation>
    </message>
    <message>
        <source>Chinese simplified (GBK)</source>
        <translation>Cinese semplificato (GBK)</translation>
    </message>
    <message>
        <source>Chinese traditional (Big5)</source>
        <translation>Cinese tradizionale (Big5)</translation>
    </message>
    <message>
        <source>Russian (KOI8-R)</source>
        <translation>Russo (KOI8-R)</translation>
    </message>
    <message>
        <source>Names shown with \xE9 come from an old system: read in its encoding, caf\xE9.txt becomes café.txt</source>
        <translation>I nomi mostrati con \xE9 vengono da un vecchio sistema: letti nella sua codifica, caf\xE9.txt diventa café.txt</translation>
    </message>
    <message>
        <source>&amp;Names not in UTF-8:</source>
        <translation>N&amp;omi non in UTF-8:</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBar</name>
    <message>
        <source>  Add the files</source>
        <translation>  Aggiungi i file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>  Working: %1 of %2</source>
        <translation>  In corso: %1 di %2</translation>
    </message>
</context>
<context>
    <name>morvane::Theme</name>
    <message>
        <source>The visual style &quot;%1&quot; cannot be applied: it is not among the program&apos;s resources. The default look is used.</source>
        <translation>Impossibile applicare lo stile visivo «%1»: non è tra le risorse del programma. Viene usato l&apos;aspetto predefinito.</translation>
    </message>
</context>
<context>
    <name>morvane::UndoHistoryDialog</name>
    <message>
        <source>Undo history</source>
        <translation>Cronologia annullamenti</translation>
    </message>
    <message>
        <source>Newest first. Undoing a batch undoes every newer batch first, one after another.</source>
        <translation>Dal più recente. Annullare un lotto annulla prima ogni lotto più recente, uno dopo l&apos;altro.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Rename in place</source>
        <translation>Rinomina sul posto</translation>
    </message>
    <message>
        <source>Copy or move to folder</source>
        <translation>Copia o sposta nella cartella</translation>
    </message>
    <message>
        <source>Undo through selected</source>
        <translation>Annulla fino al selezionato</translation>
    </message>
</context>
<context>
    <name>morvane::UpDownButtons</name>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
</context>
</TS>
