<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Batch</name>
    <message>
        <source>Please select a destination folder for Copy/Move mode.</source>
        <translation>Seleccione una carpeta de destino para el modo Copiar/Mover.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; is not a full path. Give it from the root, such as /home/you/Photos, or from your home folder, such as ~/Photos.</source>
        <translation>La carpeta de destino «%1» no es una ruta completa. Indíquela desde la raíz, como /home/usted/Fotos, o desde su carpeta personal, como ~/Fotos.</translation>
    </message>
    <message>
        <source>Please build preview first (click &quot;Preview Result&quot; button).</source>
        <translation>Primero genere la vista previa (botón «Vista previa del resultado»).</translation>
    </message>
    <message>
        <source>Batch completed. A CSV log has been saved in AppData.</source>
        <translation>Lote completado. Se ha guardado un registro CSV en AppData.</translation>
    </message>
    <message>
        <source>Batch cancelled after %1 of %2 file(s). A CSV log of what was done has been saved in AppData; Undo Last Rename reverts it.</source>
        <translation>Lote cancelado tras %1 de %2 archivo(s). Se ha guardado en AppData un registro CSV de lo hecho; «Deshacer el último renombrado» lo revierte.</translation>
    </message>
    <message>
        <source>Batch cancelled before any file was renamed.</source>
        <translation>Lote cancelado antes de renombrar ningún archivo.</translation>
    </message>
    <message>
        <source>Undo cancelled after %1 file(s). Undo Last Rename again puts back the rest.</source>
        <translation>Deshacer cancelado tras %1 archivo(s). Volver a «Deshacer el último renombrado» restaura el resto.</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>No se encontró el archivo especificado</translation>
    </message>
    <message>
        <source>The specified path was not found</source>
        <translation>No se encontró la ruta especificada</translation>
    </message>
    <message>
        <source>The specified file already exists</source>
        <translation>El archivo especificado ya existe</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n folder(s). Folders are renamed in place only: choose &quot;Rename in place&quot;, or remove the folders from the list. Nothing was copied or moved.</source>
        <translation>
            <numerusform>La lista contiene %n carpeta. Las carpetas solo se renombran en el sitio: elija «Renombrar en el sitio» o quite las carpetas de la lista. No se copió ni movió nada.</numerusform>
            <numerusform>La lista contiene %n carpetas. Las carpetas solo se renombran en el sitio: elija «Renombrar en el sitio» o quite las carpetas de la lista. No se copió ni movió nada.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>El archivo cambió mientras se copiaba</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>No se encontró ningún registro para deshacer en AppData.</translation>
    </message>
    <message>
        <source>Undo completed for the last rename operation.</source>
        <translation>Se deshizo la última operación de renombrado.</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>No existe correspondencia para el carácter Unicode en la página de códigos multibyte de destino</translation>
    </message>
    <message>
        <source>The destination folder %1 cannot be created: %2</source>
        <translation>No se puede crear la carpeta de destino %1: %2</translation>
    </message>
    <message>
        <source>Another batch is running</source>
        <translation>Hay otro lote en curso</translation>
    </message>
    <message>
        <source>Renaming %1 to %2</source>
        <translation>Renombrando %1 a %2</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>Moviendo %1 a %2</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>Copiando %1 a %2</translation>
    </message>
    <message>
        <source>Moving %1 back to %2</source>
        <translation>Devolviendo %1 a %2</translation>
    </message>
    <message>
        <source>Locking %1</source>
        <translation>Bloqueando %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Undo finished, but %1 file(s) stayed at their new names: another file now holds the old name.

%2

The undo log keeps these files. Move the other files out of the way and undo again.</source>
        <translation>Se deshizo, pero %1 archivo(s) se quedaron con su nombre nuevo: otro archivo tiene ahora el nombre anterior.

%2

El registro para deshacer conserva estos archivos. Aparte los otros archivos y vuelva a deshacer.</translation>
    </message>
    <message>
        <source>Batch finished with errors. A CSV log has been saved in AppData.

Renamed: %1
Skipped as clashes: %2
Failed: %3

%4

The full list of failures: %5</source>
        <translation>El lote terminó con errores. Se ha guardado un registro CSV en AppData.

Renombrados: %1
Omitidos por conflicto: %2
Fallidos: %3

%4

La lista completa de fallos: %5</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <translation>Mismo nombre nuevo que la fila %1</translation>
    </message>
    <message>
        <source>A file of this name is already there</source>
        <translation>Ya existe un archivo con este nombre</translation>
    </message>
    <message>
        <source>Name too long for the file system</source>
        <translation>Nombre demasiado largo para el sistema de archivos</translation>
    </message>
    <message>
        <source>Empty name</source>
        <translation>Nombre vacío</translation>
    </message>
    <message>
        <source>No preview yet</source>
        <translation>Aún sin vista previa</translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <translation>
            <numerusform>%n demasiado largo</numerusform>
            <numerusform>%n demasiado largos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <translation>
            <numerusform>%n vacío</numerusform>
            <numerusform>%n vacíos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not built</source>
        <translation>
            <numerusform>%n sin generar</numerusform>
            <numerusform>%n sin generar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>%n sin cambios</numerusform>
            <numerusform>%n sin cambios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>%n listo</numerusform>
            <numerusform>%n listos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... y %n más</numerusform>
            <numerusform>... y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Proceed to rename files as shown in the preview?</source>
        <translation>¿Renombrar los archivos como se muestra en la vista previa?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be renamed.</source>
        <translation>
            <numerusform>Se renombrará %n archivo.</numerusform>
            <numerusform>Se renombrarán %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>Se copiará %n archivo.</numerusform>
            <numerusform>Se copiarán %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be moved.</source>
        <translation>
            <numerusform>Se moverá %n archivo.</numerusform>
            <numerusform>Se moverán %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) keep their name.</source>
        <translation>
            <numerusform>%n archivo conserva su nombre.</numerusform>
            <numerusform>%n archivos conservan su nombre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo completed for %1 batch(es).</source>
        <translation>Se deshicieron %1 lote(s).</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 archivo(s)</translation>
    </message>
    <message>
        <source>renamed in place</source>
        <translation>renombrados en el sitio</translation>
    </message>
    <message>
        <source>copied or moved</source>
        <translation>copiados o movidos</translation>
    </message>
    <message>
        <source>No date taken</source>
        <translation>Sin fecha de toma</translation>
    </message>
    <message>
        <source>No value for %1</source>
        <translation>Sin valor para %1</translation>
    </message>
    <message>
        <source>Ready (row %1 has the same new name)</source>
        <translation>Listo (la fila %1 tiene el mismo nombre nuevo)</translation>
    </message>
    <message>
        <source>Will be named %1 (%2)</source>
        <translation>Se llamará %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitido: %1</translation>
    </message>
    <message>
        <source>Overwrites the file there</source>
        <translation>Sobrescribe el archivo existente</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Dejado fuera: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without a value</source>
        <translation>
            <numerusform>%n sin valor</numerusform>
            <numerusform>%n sin valor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n numbered</source>
        <translation>
            <numerusform>%n numerado</numerusform>
            <numerusform>%n numerados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwrite(s)</source>
        <translation>
            <numerusform>%n sobrescritura</numerusform>
            <numerusform>%n sobrescrituras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n omitido</numerusform>
            <numerusform>%n omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2: %3</source>
        <translation>fila %1: %2: %3</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 bytes)</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) cannot be used; nothing was renamed:</source>
        <translation>
            <numerusform>%n nombre nuevo no se puede usar; no se renombró nada:</numerusform>
            <numerusform>%n nombres nuevos no se pueden usar; no se renombró nada:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out because their new name cannot be used:</source>
        <translation>
            <numerusform>Se dejó fuera %n archivo porque su nombre nuevo no se puede usar:</numerusform>
            <numerusform>Se dejaron fuera %n archivos porque su nombre nuevo no se puede usar:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them get a number, their name being taken.</source>
        <translation>
            <numerusform>%n de ellos recibe un número, porque su nombre está ocupado.</numerusform>
            <numerusform>%n de ellos reciben un número, porque su nombre está ocupado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them replace the file of that name.</source>
        <translation>
            <numerusform>%n de ellos reemplaza el archivo de ese nombre.</numerusform>
            <numerusform>%n de ellos reemplazan el archivo de ese nombre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are skipped, their name being taken.</source>
        <translation>
            <numerusform>Se omitirá %n archivo, porque su nombre está ocupado.</numerusform>
            <numerusform>Se omitirán %n archivos, porque su nombre está ocupado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out: %1.</source>
        <translation>
            <numerusform>Se deja fuera %n archivo: %1.</numerusform>
            <numerusform>Se dejan fuera %n archivos: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Same new name as %1</source>
        <translation>Mismo nombre nuevo que %1</translation>
    </message>
    <message>
        <source>Ready (%1 has the same new name)</source>
        <translation>Listo (%1 tiene el mismo nombre nuevo)</translation>
    </message>
    <message numerus="yes">
        <source>+ %n companion file(s)</source>
        <translation>
            <numerusform>+ %n archivo complementario</numerusform>
            <numerusform>+ %n archivos complementarios</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out by you</source>
        <translation>Dejado fuera por usted</translation>
    </message>
    <message numerus="yes">
        <source>%n left out by you</source>
        <translation>
            <numerusform>%n dejado fuera por usted</numerusform>
            <numerusform>%n dejados fuera por usted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out by you.</source>
        <translation>
            <numerusform>Usted deja fuera %n archivo.</numerusform>
            <numerusform>Usted deja fuera %n archivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>/undo cannot be combined with /dryrun: an undo cannot be tried out.</source>
        <translation>/undo no se puede combinar con /dryrun: deshacer no se puede probar.</translation>
    </message>
    <message>
        <source>/undo takes no files or folders: it reverts the last batch from its undo log.</source>
        <translation>/undo no admite archivos ni carpetas: revierte el último lote a partir de su registro.</translation>
    </message>
    <message>
        <source>/descending needs /sort=name, date or size.</source>
        <translation>/descending necesita /sort=name, date o size.</translation>
    </message>
    <message>
        <source>/undo-history only lists the batches that can be undone: give it nothing else.</source>
        <translation>/undo-history solo enumera los lotes que se pueden deshacer: no le indique nada más.</translation>
    </message>
    <message>
        <source>No files or folders given.</source>
        <translation>No se indicaron archivos ni carpetas.</translation>
    </message>
    <message>
        <source>File or folder not found: %1</source>
        <translation>No se encontró el archivo o la carpeta: %1</translation>
    </message>
    <message>
        <source>These files or folders could not be read, so their files were left out:
%1</source>
        <translation>No se pudieron leer estos archivos o carpetas, así que sus archivos se dejaron fuera:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) have _ in place of %1: the target drive refuses these characters.</source>
        <translation>
            <numerusform>%n nombre nuevo lleva _ en lugar de %1: la unidad de destino rechaza estos caracteres.</numerusform>
            <numerusform>%n nombres nuevos llevan _ en lugar de %1: la unidad de destino rechaza estos caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder not found:
%1</source>
        <translation>No se encontró el archivo o la carpeta:
%1</translation>
    </message>
    <message>
        <source>/onError takes stop or skip, not &quot;%1&quot;.</source>
        <translation>/onError admite stop o skip, no «%1».</translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>--%1 admite un número entero, no «%2».</translation>
    </message>
    <message>
        <source>--%1 takes true or false, not &quot;%2&quot;.</source>
        <translation>--%1 admite true o false, no «%2».</translation>
    </message>
    <message>
        <source>--%1 takes %2 (or 0 to %3), not &quot;%4&quot;.</source>
        <translation>--%1 admite %2 (o de 0 a %3), no «%4».</translation>
    </message>
    <message>
        <source>run one batch from the command line</source>
        <translation>ejecuta un lote desde la línea de órdenes</translation>
    </message>
    <message>
        <source>no window and no message boxes; messages are printed
(information to stdout, warnings and errors to stderr)</source>
        <translation>sin ventana ni cuadros de mensaje; los mensajes se imprimen
(información en stdout, avisos y errores en stderr)</translation>
    </message>
    <message>
        <source>build the preview only; touch no file. With /quiet the
preview is printed: original path, TAB, new name, one
line per file (TAB, CR, LF and \ written as \t \r \n \\)</source>
        <translation>solo genera la vista previa; no toca ningún archivo. Con /quiet se
imprime la vista previa: ruta original, TAB, nombre nuevo, una
línea por archivo (TAB, CR, LF y \ se escriben \t \r \n \\)</translation>
    </message>
    <message>
        <source>find and replace with regular expressions</source>
        <translation>buscar y reemplazar con expresiones regulares</translation>
    </message>
    <message>
        <source>revert the last batch from its undo log instead; a file
now standing at an old name is never replaced: that file
stays at its new name and its line stays in the log</source>
        <translation>revierte en su lugar el último lote a partir de su registro; un
archivo que ahora ocupe un nombre anterior nunca se reemplaza:
ese archivo conserva su nombre nuevo y su línea sigue en el registro</translation>
    </message>
    <message>
        <source>list the batches that can still be undone, newest first
(the last 20; older ones are reverted from the window)</source>
        <translation>enumera los lotes que aún se pueden deshacer, el más reciente primero
(los últimos 20; los anteriores se revierten desde la ventana)</translation>
    </message>
    <message>
        <source>with /sort: the other way round</source>
        <translation>con /sort: en orden inverso</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>muestra este texto</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>name pattern, e.g. {counter}_{name} or {taken:yyyymmdd_hhnnss};
the keywords are listed in the window&apos;s pattern help (the
&quot;?&quot; button beside the pattern)</source>
        <translation>patrón de nombre, p. ej. {counter}_{name} o {taken:yyyymmdd_hhnnss};
las palabras clave se enumeran en la ayuda del patrón de la ventana
(el botón «?» junto al patrón)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>first counter value</source>
        <translation>primer valor del contador</translation>
    </message>
    <message>
        <source>counter digits (1 to 10)</source>
        <translation>dígitos del contador (de 1 a 10)</translation>
    </message>
    <message>
        <source>lower|upper|title|sentence</source>
        <translation>lower|upper|title|sentence</translation>
    </message>
    <message>
        <source>case of the new names, in every alphabet: title makes
each word&apos;s first letter upper case, sentence only the
name&apos;s first letter (other: unchanged)</source>
        <translation>mayúsculas de los nombres nuevos, en todo alfabeto: title pone en
mayúscula la primera letra de cada palabra, sentence solo la primera
letra del nombre (otro valor: sin cambios)</translation>
    </message>
    <message>
        <source>text to find in the new names</source>
        <translation>texto que buscar en los nombres nuevos</translation>
    </message>
    <message>
        <source>its replacement</source>
        <translation>su reemplazo</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT</translation>
    </message>
    <message>
        <source>new extension (empty: keep the extension)</source>
        <translation>nueva extensión (vacía: conservar la extensión)</translation>
    </message>
    <message>
        <source>skip|overwrite|number</source>
        <translation>skip|overwrite|number</translation>
    </message>
    <message>
        <source>when the target exists (default: number)</source>
        <translation>cuando el destino existe (predeterminado: number)</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>load a preset first; absent options then keep its values</source>
        <translation>carga primero un preajuste; las opciones ausentes conservan sus valores</translation>
    </message>
    <message>
        <source>stop|skip</source>
        <translation>stop|skip</translation>
    </message>
    <message>
        <source>when a file cannot be renamed: stop there (default),
or skip it, go on, and list the failures at the end</source>
        <translation>cuando un archivo no se puede renombrar: detenerse ahí (predeterminado),
o omitirlo, continuar y enumerar los fallos al final</translation>
    </message>
    <message>
        <source>PATTERNS</source>
        <translation>PATRONES</translation>
    </message>
    <message>
        <source>take only the files of folders that fit one of the
patterns, e.g. &quot;*.jpg;*.png&quot; (* any text, ? one
character, case ignored)</source>
        <translation>toma solo los archivos de las carpetas que encajen con uno de los
patrones, p. ej. &quot;*.jpg;*.png&quot; (* cualquier texto, ? un
carácter, sin distinguir mayúsculas)</translation>
    </message>
    <message>
        <source>rename the folders given themselves, not their files
(with --includeSubfolders=true every folder below them
too; the deepest are renamed first). Folders are renamed
in place only: copy and move refuse them.</source>
        <translation>renombra las propias carpetas indicadas, no sus archivos
(con --includeSubfolders=true también todas las carpetas bajo
ellas; las más profundas primero). Las carpetas solo se renombran
en el sitio: copiar y mover las rechazan.</translation>
    </message>
    <message>
        <source>The switch /%1 takes no value.</source>
        <translation>El modificador /%1 no admite ningún valor.</translation>
    </message>
    <message>
        <source>The option /%1 needs a value: /%1=VALUE.</source>
        <translation>La opción /%1 necesita un valor: /%1=VALOR.</translation>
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
        <translation>Uso: morvane [ARCHIVO|CARPETA...]
     morvane /cli [/quiet] [OPCIONES] ARCHIVO|CARPETA...
     morvane /cli [/quiet] /undo
     morvane /cli [/quiet] /undo-history

Renombra archivos por lotes. Sin /cli se abre la ventana con los archivos y
carpetas indicados. Con /cli se ejecuta un lote sin preguntas: se aplican las
opciones, se genera la vista previa y se aplican los nombres nuevos.
</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Modificadores:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Folders as items:</source>
        <translation>Carpetas como elementos:</translation>
    </message>
    <message>
        <source>Preset keys, applied after /preset= and before the options above:</source>
        <translation>Claves de preajuste, aplicadas tras /preset= y antes de las opciones de arriba:</translation>
    </message>
    <message>
        <source>The preset keys %1 are the options of the same name above.
</source>
        <translation>Las claves de preajuste %1 son las opciones del mismo nombre de arriba.
</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Aviso: </translation>
    </message>
    <message>
        <source>Try &apos;morvane --help&apos; for more information.
</source>
        <translation>Pruebe «morvane --help» para más información.
</translation>
    </message>
    <message>
        <source>/quiet runs a batch only together with /cli.</source>
        <translation>/quiet solo ejecuta un lote junto con /cli.</translation>
    </message>
    <message>
        <source>Error: cannot write to standard output.
</source>
        <translation>Error: no se puede escribir en la salida estándar.
</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n archivo que ya estaba en la lista no se añadió de nuevo.</numerusform>
            <numerusform>%n archivos que ya estaban en la lista no se añadieron de nuevo.</numerusform>
        </translation>
    </message>
    <message>
        <source>These were left out because they are not regular files (a broken link, a FIFO):
%1</source>
        <translation>Se dejaron fuera porque no son archivos normales (un enlace roto, un FIFO):
%1</translation>
    </message>
    <message>
        <source>Unknown option --%1</source>
        <translation>Opción desconocida --%1</translation>
    </message>
    <message>
        <source>Unknown sort key &quot;%1&quot;: use /sort=name, date, size, taken or none.</source>
        <translation>Clave de orden desconocida «%1»: use /sort=name, date, size, taken o none.</translation>
    </message>
    <message>
        <source>--%1 takes [+|-][D ]HH:MM[:SS], e.g. +01:30 or &quot;-1 00:00&quot;, not &quot;%2&quot;.</source>
        <translation>--%1 acepta [+|-][D ]HH:MM[:SS], p. ej. +01:30 o «-1 00:00», no «%2».</translation>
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
        <translation>orden de los archivos antes de numerarlos:
name como los gestores de archivos enumeran los nombres (sin distinguir
mayúsculas, números por su valor), date de última escritura, size en
bytes, taken la fecha de toma de una foto o un vídeo (los archivos sin
ella al final, por la hora de --takenFallback si se indica); empates por
nombre. none (predeterminado) conserva el orden dado, los archivos de
cada carpeta por nombre</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) are not valid UTF-8 and show their bytes as \xE9; --fromEncoding=cp1252 (or latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) reads them as text.</source>
        <translation>
            <numerusform>Nombres que no son UTF-8 válido: %n; sus bytes se muestran como \xE9. --fromEncoding=cp1252 (o latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) los lee como texto.</numerusform>
            <numerusform>Nombres que no son UTF-8 válido: %n; sus bytes se muestran como \xE9. --fromEncoding=cp1252 (o latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) los lee como texto.</numerusform>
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
Cada modificador y opción también se puede escribir como --nombre o
--nombre=valor, en mayúsculas o minúsculas. Los demás argumentos son archivos
(se añaden) y carpetas (se añaden sus archivos; con subcarpetas si el preajuste
lo indica). Una ruta cuyo nombre parezca una opción, como /pattern=x, se puede
escribir /./pattern=x, y todo argumento tras -- es una ruta. Una carpeta de
destino es una ruta completa o empieza por ~/ para la carpeta personal.

Los enlaces simbólicos se renombran y mueven como enlaces. Copiar a la carpeta
copia el archivo al que apunta el enlace, como hace cp. Solo se ejecuta un lote
o una acción de deshacer a la vez.

Los nombres nuevos conservan : ? * &lt; &gt; | &quot; \ donde el sistema de archivos de
destino los admite (ext4, btrfs, XFS, tmpfs); en FAT, exFAT, NTFS y recursos
SMB se convierten en _ (se avisa antes de mover nada), y --windowsSafe=true los
reemplaza en todas partes. / y los caracteres de control siempre pasan a ser _.
--transliterate=true escribe cada nombre en letras latinas simples;
--normalize=nfc|nfd guarda los acentos compuestos o descompuestos (none: como
los tenga cada nombre); buscar y reemplazar encuentran ambas formas por igual.
--counterPerFolder=true reinicia {counter} en cada carpeta.
Los nombres que no son UTF-8 muestran sus bytes extraños como \xE9 y los
conservan salvo que se renombren; --fromEncoding=cp1252|latin1|cp437|cp850|
shift_jis|gbk|big5|koi8-r los lee como texto: caf\xE9.txt pasa a café.txt.

Estado de salida: 0 todo hecho, 1 algo se rechazó, se dejó fuera o se deshizo, 2 error de uso.
</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Ready: %1 become _ here (the drive refuses them)</source>
        <translation>Listo: %1 pasan a ser _ aquí (la unidad los rechaza)</translation>
    </message>
    <message>
        <source>Error in regular expression at offset %1: %2</source>
        <translation>Error en la expresión regular en la posición %1: %2</translation>
    </message>
    <message>
        <source>Photo metadata, audio tags and picture sizes cannot be read: the module morvane-metadata.so could not be loaded (%1)</source>
        <translation>No se pueden leer los metadatos de fotos, las etiquetas de audio ni las dimensiones de imagen: no se pudo cargar el módulo morvane-metadata.so (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>No existe correspondencia para el carácter Unicode en la página de códigos multibyte de destino</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>Caracteres no válidos en la ruta</translation>
    </message>
    <message>
        <source>No files loaded. Add files first.</source>
        <translation>No hay archivos cargados. Añada archivos primero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be named exactly: its name is not valid UTF-8 text</source>
        <translation>«%1» no se puede nombrar exactamente: su nombre no es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>%1 is not a keyword: it stays as typed</source>
        <translation>%1 no es una palabra clave: se queda tal cual</translation>
    </message>
    <message>
        <source>%1 has no closing brace: it stays as typed</source>
        <translation>%1 no tiene llave de cierre: se queda tal cual</translation>
    </message>
    <message>
        <source>The counter reaches %1 at row %2, more than its %3 digit(s): set the digits to %4 to keep the names in order</source>
        <translation>El contador llega a %1 en la fila %2, más que sus %3 dígitos: ponga los dígitos en %4 para mantener los nombres en orden</translation>
    </message>
    <message>
        <source>No date taken: the modified time is used</source>
        <translation>Sin fecha de toma: se usa la fecha de modificación</translation>
    </message>
    <message>
        <source>No date taken: the creation time is used</source>
        <translation>Sin fecha de toma: se usa la fecha de creación</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>No es UTF-8</translation>
    </message>
</context>
<context>
    <name>PatternHelp</name>
    <message>
        <source>{name:1:8} - substring of the original name</source>
        <translation>{name:1:8} - subcadena del nombre original</translation>
    </message>
    <message>
        <source>{imgw}/{imgh} - image width/height when available</source>
        <translation>{imgw}/{imgh} - anchura/altura de la imagen cuando se conoce</translation>
    </message>
    <message>
        <source>{taken} - date taken, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} formatted</source>
        <translation>{taken} - fecha de la toma, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} con formato</translation>
    </message>
    <message>
        <source>{camera} - make and model; {make}, {model}, {lens}, {iso}</source>
        <translation>{camera} - marca y modelo; {make}, {model}, {lens}, {iso}</translation>
    </message>
    <message>
        <source>{exif:Exif.Photo.FNumber} - any Exif, IPTC or XMP key</source>
        <translation>{exif:Exif.Photo.FNumber} - cualquier clave Exif, IPTC o XMP</translation>
    </message>
    <message>
        <source>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</source>
        <translation>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</translation>
    </message>
    <message>
        <source>{name} - file name after string replacement</source>
        <translation>{name} - nombre del archivo tras reemplazar el texto</translation>
    </message>
    <message>
        <source>{list} - imported name list entry</source>
        <translation>{list} - entrada de la lista de nombres importada</translation>
    </message>
    <message>
        <source>{ext} - original file extension without dot</source>
        <translation>{ext} - extensión original del archivo sin punto</translation>
    </message>
    <message>
        <source>{counter} - auto-increment number</source>
        <translation>{counter} - número que se incrementa solo</translation>
    </message>
    <message>
        <source>{date} - current date</source>
        <translation>{date} - fecha actual</translation>
    </message>
    <message>
        <source>{time} - current time</source>
        <translation>{time} - hora actual</translation>
    </message>
    <message>
        <source>{created} - file creation date</source>
        <translation>{created} - fecha de creación del archivo</translation>
    </message>
    <message>
        <source>{modified} - file modification date</source>
        <translation>{modified} - fecha de modificación del archivo</translation>
    </message>
    <message>
        <source>{parent}/{folder} - parent folder name</source>
        <translation>{parent}/{folder} - nombre de la carpeta contenedora</translation>
    </message>
    <message>
        <source>{size} - file size in bytes</source>
        <translation>{size} - tamaño del archivo en bytes</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>The file &quot;%1&quot; is not UTF-8 text</source>
        <translation>El archivo «%1» no es texto UTF-8</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a preset</source>
        <translation>El archivo «%1» es demasiado grande para un preajuste</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
</context>
<context>
    <name>PreviewStatus</name>
    <message>
        <source>Preview out of date: press Preview (F5), or Rename to rebuild it and confirm</source>
        <translation>Vista previa desactualizada: pulse Vista previa (F5), o Renombrar para regenerarla y confirmar</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>This version of the software is out of date. You must download the current version %1 to continue using the software.</source>
        <translation>Esta versión del programa está desactualizada. Debe descargar la versión actual %1 para seguir usando el programa.</translation>
    </message>
    <message>
        <source>The new version %1 is available</source>
        <translation>Está disponible la nueva versión %1</translation>
    </message>
    <message>
        <source>What&apos;s new:</source>
        <translation>Novedades:</translation>
    </message>
</context>
<context>
    <name>morvane::AppTexts</name>
    <message>
        <source>add files</source>
        <translation>añadir archivos</translation>
    </message>
    <message>
        <source>add a folder</source>
        <translation>añadir una carpeta</translation>
    </message>
    <message>
        <source>preview the new names</source>
        <translation>previsualizar los nombres nuevos</translation>
    </message>
    <message>
        <source>rename the files</source>
        <translation>renombrar los archivos</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <translation>deshacer el último renombrado</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>configuración</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ayuda</translation>
    </message>
    <message>
        <source>remove the selected files from the list</source>
        <translation>quitar de la lista los archivos seleccionados</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Atajos de teclado:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Sitio web: %1</translation>
    </message>
    <message>
        <source>This software is protected by copyright law and international treaties. </source>
        <translation>Este programa está protegido por las leyes de derechos de autor y los tratados internacionales. </translation>
    </message>
    <message>
        <source>Unauthorised reproduction or distribution of this program, or any portion of it, </source>
        <translation>La reproducción o distribución no autorizada de este programa, o de cualquier parte de él, </translation>
    </message>
    <message>
        <source>may result in severe civil and criminal penalties, and will be prosecuted </source>
        <translation>puede dar lugar a graves sanciones civiles y penales, y será perseguida </translation>
    </message>
    <message>
        <source>to the maximum extent possible under the law.</source>
        <translation>con todo el rigor que permita la ley.</translation>
    </message>
    <message>
        <source>Copyright (c) %1 Quenzel. All rights reserved.</source>
        <translation>Copyright (c) %1 Quenzel. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Pattern defines how the new file name will be built.</source>
        <translation>El patrón define cómo se construirá el nuevo nombre de archivo.</translation>
    </message>
    <message>
        <source>You can combine plain text with keywords in braces.</source>
        <translation>Puede combinar texto normal con palabras clave entre llaves.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>Supported keywords:</source>
        <translation>Palabras clave admitidas:</translation>
    </message>
    <message>
        <source>Formatting examples:</source>
        <translation>Ejemplos de formato:</translation>
    </message>
    <message>
        <source>Photo metadata (JPEG, TIFF, PNG, raw; empty when absent):</source>
        <translation>Metadatos de fotos (JPEG, TIFF, PNG, raw; vacío si no hay):</translation>
    </message>
    <message>
        <source>Audio tags (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</source>
        <translation>Etiquetas de audio (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</translation>
    </message>
</context>
<context>
    <name>morvane::CommandBar</name>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>Quitar elementos seleccionados</translation>
    </message>
    <message>
        <source>Preview Result</source>
        <translation>Vista previa del resultado</translation>
    </message>
    <message>
        <source>Rename Files!</source>
        <translation>¡Renombrar archivos!</translation>
    </message>
    <message>
        <source>Undo Last Rename</source>
        <translation>Deshacer el último renombrado</translation>
    </message>
    <message>
        <source>Undo history...</source>
        <translation>Historial de deshacer...</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Cargar preajuste</translation>
    </message>
    <message>
        <source>Load Name List</source>
        <translation>Cargar lista de nombres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Vista previa en vivo</translation>
    </message>
    <message>
        <source>Live preview: rebuild the preview as rules, files or their order change</source>
        <translation>Vista previa en vivo: regenera la vista previa cuando cambian las reglas, los archivos o su orden</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Mostrar solo problemas</translation>
    </message>
    <message>
        <source>Show only rows that would not land as previewed</source>
        <translation>Mostrar solo las filas que no quedarían como en la vista previa</translation>
    </message>
    <message>
        <source>Rename folders</source>
        <translation>Renombrar carpetas</translation>
    </message>
    <message>
        <source>Rename folders: added and dropped folders are renamed themselves, not their files (with Include subfolders, every folder below them too)</source>
        <translation>Renombrar carpetas: se renombran las propias carpetas añadidas y soltadas, no sus archivos (con «Incluir subcarpetas», también todas las carpetas bajo ellas)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <source>Folders added or dropped bring the files of their subfolders too</source>
        <translation>Las carpetas añadidas o soltadas traen también los archivos de sus subcarpetas</translation>
    </message>
    <message>
        <source>Folder mask: *.jpg;*.png</source>
        <translation>Máscara de carpeta: *.jpg;*.png</translation>
    </message>
    <message>
        <source>Only files of added or dropped folders that fit one of these patterns (separated by &quot;;&quot;, * any text, ? one character, letter case ignored); empty takes every file</source>
        <translation>Solo los archivos de carpetas añadidas o soltadas que encajen con uno de estos patrones (separados por &quot;;&quot;, * cualquier texto, ? un carácter, sin distinguir mayúsculas); vacía toma todos los archivos</translation>
    </message>
    <message>
        <source>Folder mask</source>
        <translation>Máscara de carpeta</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Más órdenes</translation>
    </message>
</context>
<context>
    <name>morvane::Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>morvane::FileAdder</name>
    <message>
        <source>Select files to add</source>
        <translation>Seleccione los archivos que añadir</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleccione una carpeta</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:

%1</source>
        <translation>No se pudieron leer estas carpetas, así que no se añadieron sus archivos:

%1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... y %n más</numerusform>
            <numerusform>... y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file name(s) are not valid UTF-8 and cannot be renamed safely, so they were skipped:

%1</source>
        <translation>
            <numerusform>%n nombre de archivo no es UTF-8 válido y no se puede renombrar con seguridad, así que se omitió:

%1</numerusform>
            <numerusform>%n nombres de archivo no son UTF-8 válido y no se pueden renombrar con seguridad, así que se omitieron:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n archivo que ya estaba en la lista no se añadió de nuevo.</numerusform>
            <numerusform>%n archivos que ya estaban en la lista no se añadieron de nuevo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>morvane::FileListModel</name>
    <message>
        <source>Old: %1
New: %2</source>
        <translation>Anterior: %1
Nuevo: %2</translation>
    </message>
    <message>
        <source>Original Name</source>
        <translation>Nombre original</translation>
    </message>
    <message>
        <source>New Name (preview)</source>
        <translation>Nombre nuevo (vista previa)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Movido</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renombrado</translation>
    </message>
    <message>
        <source>Skipped: its name was taken</source>
        <translation>Omitido: su nombre estaba ocupado</translation>
    </message>
    <message>
        <source>Left out: its new name could not be used</source>
        <translation>Dejado fuera: su nombre nuevo no se podía usar</translation>
    </message>
    <message>
        <source>Not renamed: the batch stopped or failed here</source>
        <translation>No renombrado: el lote se detuvo o falló aquí</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Fecha de toma</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Editado</translation>
    </message>
</context>
<context>
    <name>morvane::FileListView</name>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>The files to rename with their new names; Delete removes the selected ones</source>
        <translation>Los archivos que renombrar con sus nombres nuevos; Supr quita los seleccionados</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Quitar seleccionados</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Drop files or folders here, or press Ctrl+O / Ctrl+Shift+O</source>
        <translation>Suelte aquí archivos o carpetas, o pulse Ctrl+O / Ctrl+Mayús+O</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Fecha de toma</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Dejar fuera</translation>
    </message>
    <message>
        <source>Take part</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Reset name</source>
        <translation>Restablecer el nombre</translation>
    </message>
</context>
<context>
    <name>morvane::HelpBrowser</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Pattern and keywords</source>
        <translation>Patrón y palabras clave</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Línea de órdenes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>morvane::HomePageLink</name>
    <message>
        <source>Opens the program&apos;s home page in the web browser</source>
        <translation>Abre la página web del programa en el navegador</translation>
    </message>
</context>
<context>
    <name>morvane::InstallerDownload</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2 and redirected to %3.</source>
        <translation>El servidor respondió HTTP %1 %2 y redirigió a %3.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2.</source>
        <translation>El servidor respondió HTTP %1 %2.</translation>
    </message>
    <message>
        <source>Cannot find downloaded file.</source>
        <translation>No se encuentra el archivo descargado.</translation>
    </message>
</context>
<context>
    <name>morvane::MainWindow</name>
    <message>
        <source>An unexpected error stopped the operation</source>
        <translation>Un error inesperado detuvo la operación</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Archivos: %1</translation>
    </message>
    <message>
        <source>Nothing to rename. Add files and build a preview first.</source>
        <translation>Nada que renombrar. Añada archivos y genere primero una vista previa.</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>No se encontró ningún registro para deshacer en AppData.</translation>
    </message>
    <message>
        <source>Undo the %1 newest batch(es), newest first?</source>
        <translation>¿Deshacer los lotes más recientes (%1), del más reciente al más antiguo?</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Seleccione la carpeta de destino</translation>
    </message>
</context>
<context>
    <name>morvane::NewVersionDialog</name>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
</context>
<context>
    <name>morvane::OperationPanel</name>
    <message>
        <source>Rename in place</source>
        <translation>Renombrar en el sitio</translation>
    </message>
    <message>
        <source>Copy to folder</source>
        <translation>Copiar a la carpeta</translation>
    </message>
    <message>
        <source>MOVE to folder</source>
        <translation>MOVER a la carpeta</translation>
    </message>
    <message>
        <source>Destinati&amp;on:</source>
        <translation>De&amp;stino:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Seleccione la carpeta de destino</translation>
    </message>
    <message>
        <source>Op&amp;eration:</source>
        <translation>Op&amp;eración:</translation>
    </message>
    <message>
        <source>Copy 1 file</source>
        <translation>Copiar 1 archivo</translation>
    </message>
    <message>
        <source>Copy %1 files</source>
        <translation>Copiar %1 archivos</translation>
    </message>
    <message>
        <source>Move 1 file</source>
        <translation>Mover 1 archivo</translation>
    </message>
    <message>
        <source>Move %1 files</source>
        <translation>Mover %1 archivos</translation>
    </message>
    <message>
        <source>Rename 1 file</source>
        <translation>Renombrar 1 archivo</translation>
    </message>
    <message>
        <source>Rename %1 files</source>
        <translation>Renombrar %1 archivos</translation>
    </message>
</context>
<context>
    <name>morvane::RuleFiles</name>
    <message>
        <source>Preset JSON (*.json)</source>
        <translation>Preajuste JSON (*.json)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv);;All files (*)</source>
        <translation>Lista de nombres (*.txt *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv)</source>
        <translation>Lista de nombres (*.txt *.csv)</translation>
    </message>
</context>
<context>
    <name>morvane::RulePanel</name>
    <message>
        <source>&amp;Find in name:</source>
        <translation>&amp;Buscar en el nombre:</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>&amp;Reemplazar con:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Keywords of the pattern</source>
        <translation>Palabras clave del patrón</translation>
    </message>
    <message>
        <source>Pattern help</source>
        <translation>Ayuda del patrón</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>&amp;Patrón:</translation>
    </message>
    <message>
        <source>&amp;New extension:</source>
        <translation>Exte&amp;nsión:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>MAYÚSCULAS</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Tipo Título</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Tipo oración</translation>
    </message>
    <message>
        <source>&amp;Case:</source>
        <translation>&amp;Mayúsculas:</translation>
    </message>
    <message>
        <source>&amp;Insert text</source>
        <translation>&amp;Insertar texto</translation>
    </message>
    <message>
        <source>&amp;at position:</source>
        <translation>en la p&amp;osición:</translation>
    </message>
    <message>
        <source>Remove fir&amp;st:</source>
        <translation>&amp;Quitar los primeros:</translation>
    </message>
    <message>
        <source>Remove &amp;last:</source>
        <translation>Quitar los ú&amp;ltimos:</translation>
    </message>
    <message>
        <source>Remove fro&amp;m position</source>
        <translation>Quitar &amp;desde la posición</translation>
    </message>
    <message>
        <source>Remove from</source>
        <translation>Quitar desde</translation>
    </message>
    <message>
        <source>&amp;until position:</source>
        <translation>&amp;hasta la posición:</translation>
    </message>
    <message>
        <source>&amp;Trim from text:</source>
        <translation>Cor&amp;tar desde:</translation>
    </message>
    <message>
        <source>Trim until te&amp;xt:</source>
        <translation>Cortar hast&amp;a:</translation>
    </message>
    <message>
        <source>Collapse &amp;double spaces</source>
        <translation>Red&amp;ucir espacios dobles</translation>
    </message>
    <message>
        <source>Remove c&amp;haracters:</source>
        <translation>Quitar &amp;caracteres:</translation>
    </message>
    <message>
        <source>Add leading &amp;zeroes to the numbers. Digits count:</source>
        <translation>Añadir ceros a la i&amp;zquierda a los números. Dígitos:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Insert a keyword at the cursor</source>
        <translation>Insertar una palabra clave en el cursor</translation>
    </message>
    <message>
        <source>Insert a keyword</source>
        <translation>Insertar una palabra clave</translation>
    </message>
    <message>
        <source>Name and extension</source>
        <translation>Nombre y extensión</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File and picture size</source>
        <translation>Tamaño del archivo y de la imagen</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>If {counter} keyword is used in Pattern, then apply the following rules:</source>
        <translation>Si el patrón usa la palabra clave {counter}, aplicar estas reglas:</translation>
    </message>
    <message>
        <source>Counter &amp;start:</source>
        <translation>&amp;Inicio del contador:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>&amp;Dígitos:</translation>
    </message>
    <message>
        <source>Restart in each f&amp;older</source>
        <translation>Reiniciar en cada carp&amp;eta</translation>
    </message>
    <message>
        <source>The counter starts again at its start value in each folder, in list order</source>
        <translation>El contador vuelve a su valor inicial en cada carpeta, en el orden de la lista</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflicto</translation>
    </message>
    <message>
        <source>If the file name already exists, then apply the following change:</source>
        <translation>Si el nombre de archivo ya existe, aplicar este cambio:</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>&amp;Cambio:</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Renombrado</translation>
    </message>
    <message>
        <source>Use &amp;Regular Expressions</source>
        <translation>Usar expresiones &amp;regulares</translation>
    </message>
    <message>
        <source>Rename &amp;folders</source>
        <translation>Renombrar car&amp;petas</translation>
    </message>
    <message>
        <source>Added and dropped folders are renamed themselves, not their files</source>
        <translation>Se renombran las propias carpetas añadidas y soltadas, no sus archivos</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>&amp;Latin letters only</source>
        <translation>Solo &amp;letras latinas</translation>
    </message>
    <message>
        <source>Accents removed and other scripts spelt in Latin letters: Noël becomes Noel</source>
        <translation>Se quitan los acentos y otras escrituras se escriben con letras latinas: Noël pasa a ser Noel</translation>
    </message>
    <message>
        <source>&amp;Windows-safe names</source>
        <translation>Nombres seguros para &amp;Windows</translation>
    </message>
    <message>
        <source>Replace : ? * &lt; &gt; | &quot; \ by _ everywhere, for a USB stick or a Windows share; on drives that refuse them they are replaced anyway</source>
        <translation>Reemplaza : ? * &lt; &gt; | &quot; \ por _ en todas partes, para una memoria USB o un recurso compartido de Windows; en las unidades que los rechazan se reemplazan de todos modos</translation>
    </message>
    <message>
        <source>As each name has it</source>
        <translation>Como lo tenga cada nombre</translation>
    </message>
    <message>
        <source>Composed (NFC)</source>
        <translation>Compuesto (NFC)</translation>
    </message>
    <message>
        <source>Decomposed (NFD)</source>
        <translation>Descompuesto (NFD)</translation>
    </message>
    <message>
        <source>How accented letters are stored in new names; macOS writes them decomposed</source>
        <translation>Cómo se guardan las letras acentuadas en los nombres nuevos; macOS las escribe descompuestas</translation>
    </message>
    <message>
        <source>&amp;Accents stored:</source>
        <translation>Acentos &amp;guardados:</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>&amp;Update modified date/time</source>
        <translation>&amp;Actualizar la fecha/hora de modificación</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>System follows the desktop&apos;s light or dark colours</source>
        <translation>Sistema sigue los colores claros u oscuros del escritorio</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>When a file cannot be renamed:</source>
        <translation>Cuando un archivo no se puede renombrar:</translation>
    </message>
    <message>
        <source>Stop (default)</source>
        <translation>Detenerse (predeterminado)</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>Omitirlo y continuar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Auto-number</source>
        <translation>Numerar</translation>
    </message>
    <message>
        <source>Include &amp;hidden folders</source>
        <translation>Incluir carpetas &amp;ocultas</translation>
    </message>
    <message>
        <source>With Include subfolders, folders whose name starts with &quot;.&quot; (.git, .cache) are entered too; renaming inside them can break the program that owns them</source>
        <translation>Con «Incluir subcarpetas» también se entra en las carpetas cuyo nombre empieza por &quot;.&quot; (.git, .cache); renombrar dentro de ellas puede estropear el programa al que pertenecen</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotos y vídeos</translation>
    </message>
    <message>
        <source>Show it as a problem</source>
        <translation>Mostrarlo como un problema</translation>
    </message>
    <message>
        <source>Use its modified time</source>
        <translation>Usar su fecha de modificación</translation>
    </message>
    <message>
        <source>Use its creation time</source>
        <translation>Usar su fecha de creación</translation>
    </message>
    <message>
        <source>What {taken} gives a file that has no date taken; the Status column says which rows use the file&apos;s time</source>
        <translation>Lo que da {taken} para un archivo sin fecha de toma; la columna Estado indica qué filas usan la fecha del archivo</translation>
    </message>
    <message>
        <source>Added to every {taken}, for a camera whose clock was wrong: [+|-][D ]HH:MM[:SS], e.g. +01:30 or -1 00:00</source>
        <translation>Se suma a cada {taken}, para una cámara con el reloj mal puesto: [+|-][D ]HH:MM[:SS], p. ej. +01:30 o -1 00:00</translation>
    </message>
    <message>
        <source>Not a time shift, so none is applied. %1</source>
        <translation>No es un desplazamiento de hora, así que no se aplica ninguno. %1</translation>
    </message>
    <message>
        <source>When a file has no date taken:</source>
        <translation>Cuando un archivo no tiene fecha de toma:</translation>
    </message>
    <message>
        <source>Shift date taken &amp;by:</source>
        <translation>Despla&amp;zar la fecha de toma en:</translation>
    </message>
    <message>
        <source>Rename com&amp;panion files with their file</source>
        <translation>Renombrar los archivos co&amp;mplementarios con su archivo</translation>
    </message>
    <message>
        <source>Sidecars beside a file with its name (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) get its new name and go where it goes</source>
        <translation>Los archivos complementarios junto a un archivo y con su nombre (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) reciben su nuevo nombre y van adonde va</translation>
    </message>
    <message>
        <source>Leave as they are</source>
        <translation>Dejarlos como están</translation>
    </message>
    <message>
        <source>Windows Western (cp1252)</source>
        <translation>Windows occidental (cp1252)</translation>
    </message>
    <message>
        <source>Latin-1 (ISO 8859-1)</source>
        <translation>Latín-1 (ISO 8859-1)</translation>
    </message>
    <message>
        <source>DOS (cp437)</source>
        <translation>DOS (cp437)</translation>
    </message>
    <message>
        <source>DOS Western (cp850)</source>
        <translation>DOS occidental (cp850)</translation>
    </message>
    <message>
        <source>Japanese (Shift JIS)</source>
        <translation>Japonés (Shift JIS)</translation>
    </message>
    <message>
        <source>Chinese simplified (GBK)</source>
        <translation>Chino simplificado (GBK)</translation>
    </message>
    <message>
        <source>Chinese traditional (Big5)</source>
        <translation>Chino tradicional (Big5)</translation>
    </message>
    <message>
        <source>Russian (KOI8-R)</source>
        <translation>Ruso (KOI8-R)</translation>
    </message>
    <message>
        <source>Names shown with \xE9 come from an old system: read in its encoding, caf\xE9.txt becomes café.txt</source>
        <translation>Los nombres mostrados con \xE9 vienen de un sistema antiguo: leídos en su codificación, caf\xE9.txt pasa a ser café.txt</translation>
    </message>
    <message>
        <source>&amp;Names not in UTF-8:</source>
        <translation>&amp;Nombres fuera de UTF-8:</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBar</name>
    <message>
        <source>  Add the files</source>
        <translation>  Añada los archivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>  Working: %1 of %2</source>
        <translation>  Trabajando: %1 de %2</translation>
    </message>
</context>
<context>
    <name>morvane::Theme</name>
    <message>
        <source>The visual style &quot;%1&quot; cannot be applied: it is not among the program&apos;s resources. The default look is used.</source>
        <translation>No se puede aplicar el estilo visual «%1»: no está entre los recursos del programa. Se usa el aspecto predeterminado.</translation>
    </message>
</context>
<context>
    <name>morvane::UndoHistoryDialog</name>
    <message>
        <source>Undo history</source>
        <translation>Historial de deshacer</translation>
    </message>
    <message>
        <source>Newest first. Undoing a batch undoes every newer batch first, one after another.</source>
        <translation>El más reciente primero. Deshacer un lote deshace antes cada lote más reciente, uno tras otro.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Rename in place</source>
        <translation>Renombrar en el sitio</translation>
    </message>
    <message>
        <source>Copy or move to folder</source>
        <translation>Copiar o mover a la carpeta</translation>
    </message>
    <message>
        <source>Undo through selected</source>
        <translation>Deshacer hasta el seleccionado</translation>
    </message>
</context>
<context>
    <name>morvane::UpDownButtons</name>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
</context>
</TS>
