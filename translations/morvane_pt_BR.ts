<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Batch</name>
    <message>
        <source>Please select a destination folder for Copy/Move mode.</source>
        <translation>Selecione uma pasta de destino para o modo Copiar/Mover.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; is not a full path. Give it from the root, such as /home/you/Photos, or from your home folder, such as ~/Photos.</source>
        <translation>A pasta de destino &quot;%1&quot; não é um caminho completo. Informe-a a partir da raiz, como /home/voce/Fotos, ou da sua pasta pessoal, como ~/Fotos.</translation>
    </message>
    <message>
        <source>Please build preview first (click &quot;Preview Result&quot; button).</source>
        <translation>Gere a pré-visualização primeiro (botão &quot;Pré-visualizar resultado&quot;).</translation>
    </message>
    <message>
        <source>Batch completed. A CSV log has been saved in AppData.</source>
        <translation>Lote concluído. Um registro CSV foi salvo em AppData.</translation>
    </message>
    <message>
        <source>Batch cancelled after %1 of %2 file(s). A CSV log of what was done has been saved in AppData; Undo Last Rename reverts it.</source>
        <translation>Lote cancelado após %1 de %2 arquivo(s). Um registro CSV do que foi feito foi salvo em AppData; &quot;Desfazer última renomeação&quot; o reverte.</translation>
    </message>
    <message>
        <source>Batch cancelled before any file was renamed.</source>
        <translation>Lote cancelado antes de renomear qualquer arquivo.</translation>
    </message>
    <message>
        <source>Undo cancelled after %1 file(s). Undo Last Rename again puts back the rest.</source>
        <translation>Desfazer cancelado após %1 arquivo(s). &quot;Desfazer última renomeação&quot; de novo restaura o resto.</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>O arquivo especificado não foi encontrado</translation>
    </message>
    <message>
        <source>The specified path was not found</source>
        <translation>O caminho especificado não foi encontrado</translation>
    </message>
    <message>
        <source>The specified file already exists</source>
        <translation>O arquivo especificado já existe</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n folder(s). Folders are renamed in place only: choose &quot;Rename in place&quot;, or remove the folders from the list. Nothing was copied or moved.</source>
        <translation>
            <numerusform>A lista contém %n pasta. Pastas são renomeadas somente no lugar: escolha &quot;Renomear no lugar&quot; ou remova as pastas da lista. Nada foi copiado nem movido.</numerusform>
            <numerusform>A lista contém %n pastas. Pastas são renomeadas somente no lugar: escolha &quot;Renomear no lugar&quot; ou remova as pastas da lista. Nada foi copiado nem movido.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>O arquivo mudou enquanto era copiado</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>Nenhum registro para desfazer encontrado em AppData.</translation>
    </message>
    <message>
        <source>Undo completed for the last rename operation.</source>
        <translation>A última operação de renomeação foi desfeita.</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Não existe mapeamento para o caractere Unicode na página de código multibyte de destino</translation>
    </message>
    <message>
        <source>The destination folder %1 cannot be created: %2</source>
        <translation>Não é possível criar a pasta de destino %1: %2</translation>
    </message>
    <message>
        <source>Another batch is running</source>
        <translation>Outro lote está em execução</translation>
    </message>
    <message>
        <source>Renaming %1 to %2</source>
        <translation>Renomeando %1 para %2</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>Movendo %1 para %2</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>Copiando %1 para %2</translation>
    </message>
    <message>
        <source>Moving %1 back to %2</source>
        <translation>Movendo %1 de volta para %2</translation>
    </message>
    <message>
        <source>Locking %1</source>
        <translation>Bloqueando %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>Undo finished, but %1 file(s) stayed at their new names: another file now holds the old name.

%2

The undo log keeps these files. Move the other files out of the way and undo again.</source>
        <translation>Desfazer terminou, mas %1 arquivo(s) ficaram com o novo nome: outro arquivo agora tem o nome antigo.

%2

O registro para desfazer mantém esses arquivos. Tire os outros arquivos do caminho e desfaça novamente.</translation>
    </message>
    <message>
        <source>Batch finished with errors. A CSV log has been saved in AppData.

Renamed: %1
Skipped as clashes: %2
Failed: %3

%4

The full list of failures: %5</source>
        <translation>O lote terminou com erros. Um registro CSV foi salvo em AppData.

Renomeados: %1
Ignorados por conflito: %2
Falharam: %3

%4

A lista completa de falhas: %5</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inalterado</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <translation>Mesmo novo nome da linha %1</translation>
    </message>
    <message>
        <source>A file of this name is already there</source>
        <translation>Já existe um arquivo com este nome</translation>
    </message>
    <message>
        <source>Name too long for the file system</source>
        <translation>Nome longo demais para o sistema de arquivos</translation>
    </message>
    <message>
        <source>Empty name</source>
        <translation>Nome vazio</translation>
    </message>
    <message>
        <source>No preview yet</source>
        <translation>Ainda sem pré-visualização</translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <translation>
            <numerusform>%n longo demais</numerusform>
            <numerusform>%n longos demais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <translation>
            <numerusform>%n vazio</numerusform>
            <numerusform>%n vazios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not built</source>
        <translation>
            <numerusform>%n não gerado</numerusform>
            <numerusform>%n não gerados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>%n inalterado</numerusform>
            <numerusform>%n inalterados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>%n pronto</numerusform>
            <numerusform>%n prontos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... e mais %n</numerusform>
            <numerusform>... e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Proceed to rename files as shown in the preview?</source>
        <translation>Renomear os arquivos como mostrado na pré-visualização?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be renamed.</source>
        <translation>
            <numerusform>%n arquivo será renomeado.</numerusform>
            <numerusform>%n arquivos serão renomeados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n arquivo será copiado.</numerusform>
            <numerusform>%n arquivos serão copiados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be moved.</source>
        <translation>
            <numerusform>%n arquivo será movido.</numerusform>
            <numerusform>%n arquivos serão movidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) keep their name.</source>
        <translation>
            <numerusform>%n arquivo mantém o nome.</numerusform>
            <numerusform>%n arquivos mantêm o nome.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo completed for %1 batch(es).</source>
        <translation>Desfazer concluído para %1 lote(s).</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 arquivo(s)</translation>
    </message>
    <message>
        <source>renamed in place</source>
        <translation>renomeados no lugar</translation>
    </message>
    <message>
        <source>copied or moved</source>
        <translation>copiados ou movidos</translation>
    </message>
    <message>
        <source>No date taken</source>
        <translation>Sem data da foto</translation>
    </message>
    <message>
        <source>No value for %1</source>
        <translation>Sem valor para %1</translation>
    </message>
    <message>
        <source>Ready (row %1 has the same new name)</source>
        <translation>Pronto (a linha %1 tem o mesmo novo nome)</translation>
    </message>
    <message>
        <source>Will be named %1 (%2)</source>
        <translation>Será chamado %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorado: %1</translation>
    </message>
    <message>
        <source>Overwrites the file there</source>
        <translation>Sobrescreve o arquivo existente</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Deixado de fora: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without a value</source>
        <translation>
            <numerusform>%n sem valor</numerusform>
            <numerusform>%n sem valor</numerusform>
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
            <numerusform>%n sobrescrita</numerusform>
            <numerusform>%n sobrescritas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorado</numerusform>
            <numerusform>%n ignorados</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2: %3</source>
        <translation>linha %1: %2: %3</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 bytes)</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) cannot be used; nothing was renamed:</source>
        <translation>
            <numerusform>%n novo nome não pode ser usado; nada foi renomeado:</numerusform>
            <numerusform>%n novos nomes não podem ser usados; nada foi renomeado:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out because their new name cannot be used:</source>
        <translation>
            <numerusform>%n arquivo foi deixado de fora porque seu novo nome não pode ser usado:</numerusform>
            <numerusform>%n arquivos foram deixados de fora porque seu novo nome não pode ser usado:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them get a number, their name being taken.</source>
        <translation>
            <numerusform>%n deles recebe um número, pois o nome está ocupado.</numerusform>
            <numerusform>%n deles recebem um número, pois o nome está ocupado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them replace the file of that name.</source>
        <translation>
            <numerusform>%n deles substitui o arquivo com esse nome.</numerusform>
            <numerusform>%n deles substituem o arquivo com esse nome.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are skipped, their name being taken.</source>
        <translation>
            <numerusform>%n arquivo é ignorado, pois o nome está ocupado.</numerusform>
            <numerusform>%n arquivos são ignorados, pois o nome está ocupado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out: %1.</source>
        <translation>
            <numerusform>%n arquivo é deixado de fora: %1.</numerusform>
            <numerusform>%n arquivos são deixados de fora: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Same new name as %1</source>
        <translation>Mesmo novo nome de %1</translation>
    </message>
    <message>
        <source>Ready (%1 has the same new name)</source>
        <translation>Pronto (%1 tem o mesmo novo nome)</translation>
    </message>
    <message numerus="yes">
        <source>+ %n companion file(s)</source>
        <translation>
            <numerusform>+ %n arquivo complementar</numerusform>
            <numerusform>+ %n arquivos complementares</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out by you</source>
        <translation>Deixado de fora por você</translation>
    </message>
    <message numerus="yes">
        <source>%n left out by you</source>
        <translation>
            <numerusform>%n deixado de fora por você</numerusform>
            <numerusform>%n deixados de fora por você</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out by you.</source>
        <translation>
            <numerusform>%n arquivo é deixado de fora por você.</numerusform>
            <numerusform>%n arquivos são deixados de fora por você.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>/undo cannot be combined with /dryrun: an undo cannot be tried out.</source>
        <translation>/undo não pode ser combinado com /dryrun: não é possível testar um desfazer.</translation>
    </message>
    <message>
        <source>/undo takes no files or folders: it reverts the last batch from its undo log.</source>
        <translation>/undo não aceita arquivos nem pastas: ele reverte o último lote a partir do seu registro.</translation>
    </message>
    <message>
        <source>/descending needs /sort=name, date or size.</source>
        <translation>/descending precisa de /sort=name, date ou size.</translation>
    </message>
    <message>
        <source>/undo-history only lists the batches that can be undone: give it nothing else.</source>
        <translation>/undo-history só lista os lotes que podem ser desfeitos: não informe mais nada.</translation>
    </message>
    <message>
        <source>No files or folders given.</source>
        <translation>Nenhum arquivo ou pasta informado.</translation>
    </message>
    <message>
        <source>File or folder not found: %1</source>
        <translation>Arquivo ou pasta não encontrado: %1</translation>
    </message>
    <message>
        <source>These files or folders could not be read, so their files were left out:
%1</source>
        <translation>Estes arquivos ou pastas não puderam ser lidos, então seus arquivos foram deixados de fora:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) have _ in place of %1: the target drive refuses these characters.</source>
        <translation>
            <numerusform>%n novo nome tem _ no lugar de %1: a unidade de destino recusa esses caracteres.</numerusform>
            <numerusform>%n novos nomes têm _ no lugar de %1: a unidade de destino recusa esses caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder not found:
%1</source>
        <translation>Arquivo ou pasta não encontrado:
%1</translation>
    </message>
    <message>
        <source>/onError takes stop or skip, not &quot;%1&quot;.</source>
        <translation>/onError aceita stop ou skip, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>--%1 aceita um número inteiro, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--%1 takes true or false, not &quot;%2&quot;.</source>
        <translation>--%1 aceita true ou false, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--%1 takes %2 (or 0 to %3), not &quot;%4&quot;.</source>
        <translation>--%1 aceita %2 (ou de 0 a %3), não &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>run one batch from the command line</source>
        <translation>executa um lote pela linha de comando</translation>
    </message>
    <message>
        <source>no window and no message boxes; messages are printed
(information to stdout, warnings and errors to stderr)</source>
        <translation>sem janela e sem caixas de mensagem; as mensagens são impressas
(informações em stdout, avisos e erros em stderr)</translation>
    </message>
    <message>
        <source>build the preview only; touch no file. With /quiet the
preview is printed: original path, TAB, new name, one
line per file (TAB, CR, LF and \ written as \t \r \n \\)</source>
        <translation>só gera a pré-visualização; não toca em nenhum arquivo. Com /quiet
a pré-visualização é impressa: caminho original, TAB, novo nome,
uma linha por arquivo (TAB, CR, LF e \ escritos como \t \r \n \\)</translation>
    </message>
    <message>
        <source>find and replace with regular expressions</source>
        <translation>localizar e substituir com expressões regulares</translation>
    </message>
    <message>
        <source>revert the last batch from its undo log instead; a file
now standing at an old name is never replaced: that file
stays at its new name and its line stays in the log</source>
        <translation>em vez disso, reverte o último lote a partir do seu registro; um
arquivo que agora ocupa um nome antigo nunca é substituído: esse
arquivo fica com o novo nome e sua linha permanece no registro</translation>
    </message>
    <message>
        <source>list the batches that can still be undone, newest first
(the last 20; older ones are reverted from the window)</source>
        <translation>lista os lotes que ainda podem ser desfeitos, o mais recente primeiro
(os últimos 20; os mais antigos são revertidos pela janela)</translation>
    </message>
    <message>
        <source>with /sort: the other way round</source>
        <translation>com /sort: na ordem inversa</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostra este texto</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>name pattern, e.g. {counter}_{name} or {taken:yyyymmdd_hhnnss};
the keywords are listed in the window&apos;s pattern help (the
&quot;?&quot; button beside the pattern)</source>
        <translation>padrão de nome, p. ex. {counter}_{name} ou {taken:yyyymmdd_hhnnss};
as palavras-chave estão listadas na ajuda de padrão da janela
(o botão &quot;?&quot; ao lado do padrão)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>first counter value</source>
        <translation>primeiro valor do contador</translation>
    </message>
    <message>
        <source>counter digits (1 to 10)</source>
        <translation>dígitos do contador (de 1 a 10)</translation>
    </message>
    <message>
        <source>lower|upper|title|sentence</source>
        <translation>lower|upper|title|sentence</translation>
    </message>
    <message>
        <source>case of the new names, in every alphabet: title makes
each word&apos;s first letter upper case, sentence only the
name&apos;s first letter (other: unchanged)</source>
        <translation>maiúsculas dos novos nomes, em qualquer alfabeto: title põe em
maiúscula a primeira letra de cada palavra, sentence só a
primeira letra do nome (outro: inalterado)</translation>
    </message>
    <message>
        <source>text to find in the new names</source>
        <translation>texto a localizar nos novos nomes</translation>
    </message>
    <message>
        <source>its replacement</source>
        <translation>sua substituição</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT</translation>
    </message>
    <message>
        <source>new extension (empty: keep the extension)</source>
        <translation>nova extensão (vazia: mantém a extensão)</translation>
    </message>
    <message>
        <source>skip|overwrite|number</source>
        <translation>skip|overwrite|number</translation>
    </message>
    <message>
        <source>when the target exists (default: number)</source>
        <translation>quando o destino existe (padrão: number)</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>load a preset first; absent options then keep its values</source>
        <translation>carrega primeiro uma predefinição; as opções ausentes mantêm os valores dela</translation>
    </message>
    <message>
        <source>stop|skip</source>
        <translation>stop|skip</translation>
    </message>
    <message>
        <source>when a file cannot be renamed: stop there (default),
or skip it, go on, and list the failures at the end</source>
        <translation>quando um arquivo não pode ser renomeado: parar ali (padrão),
ou ignorá-lo, continuar e listar as falhas no final</translation>
    </message>
    <message>
        <source>PATTERNS</source>
        <translation>PADRÕES</translation>
    </message>
    <message>
        <source>take only the files of folders that fit one of the
patterns, e.g. &quot;*.jpg;*.png&quot; (* any text, ? one
character, case ignored)</source>
        <translation>pega só os arquivos das pastas que correspondem a um dos
padrões, p. ex. &quot;*.jpg;*.png&quot; (* qualquer texto, ? um
caractere, sem diferenciar maiúsculas)</translation>
    </message>
    <message>
        <source>rename the folders given themselves, not their files
(with --includeSubfolders=true every folder below them
too; the deepest are renamed first). Folders are renamed
in place only: copy and move refuse them.</source>
        <translation>renomeia as próprias pastas informadas, não seus arquivos
(com --includeSubfolders=true também cada pasta abaixo delas;
as mais profundas primeiro). Pastas são renomeadas somente
no lugar: copiar e mover as recusam.</translation>
    </message>
    <message>
        <source>The switch /%1 takes no value.</source>
        <translation>A chave /%1 não aceita valor.</translation>
    </message>
    <message>
        <source>The option /%1 needs a value: /%1=VALUE.</source>
        <translation>A opção /%1 precisa de um valor: /%1=VALOR.</translation>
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
        <translation>Uso: morvane [ARQUIVO|PASTA...]
     morvane /cli [/quiet] [OPÇÕES] ARQUIVO|PASTA...
     morvane /cli [/quiet] /undo
     morvane /cli [/quiet] /undo-history

Renomeia arquivos em lote. Sem /cli a janela abre com os arquivos e pastas
informados. Com /cli um lote é executado sem perguntas: as opções são
aplicadas, a pré-visualização é gerada e os novos nomes são aplicados.
</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>Chaves:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Folders as items:</source>
        <translation>Pastas como itens:</translation>
    </message>
    <message>
        <source>Preset keys, applied after /preset= and before the options above:</source>
        <translation>Chaves de predefinição, aplicadas após /preset= e antes das opções acima:</translation>
    </message>
    <message>
        <source>The preset keys %1 are the options of the same name above.
</source>
        <translation>As chaves de predefinição %1 são as opções de mesmo nome acima.
</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erro: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Aviso: </translation>
    </message>
    <message>
        <source>Try &apos;morvane --help&apos; for more information.
</source>
        <translation>Tente &quot;morvane --help&quot; para mais informações.
</translation>
    </message>
    <message>
        <source>/quiet runs a batch only together with /cli.</source>
        <translation>/quiet só executa um lote junto com /cli.</translation>
    </message>
    <message>
        <source>Error: cannot write to standard output.
</source>
        <translation>Erro: não é possível escrever na saída padrão.
</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n arquivo que já estava na lista não foi adicionado de novo.</numerusform>
            <numerusform>%n arquivos que já estavam na lista não foram adicionados de novo.</numerusform>
        </translation>
    </message>
    <message>
        <source>These were left out because they are not regular files (a broken link, a FIFO):
%1</source>
        <translation>Foram deixados de fora porque não são arquivos comuns (um link quebrado, um FIFO):
%1</translation>
    </message>
    <message>
        <source>Unknown option --%1</source>
        <translation>Opção desconhecida --%1</translation>
    </message>
    <message>
        <source>Unknown sort key &quot;%1&quot;: use /sort=name, date, size, taken or none.</source>
        <translation>Chave de ordenação desconhecida &quot;%1&quot;: use /sort=name, date, size, taken ou none.</translation>
    </message>
    <message>
        <source>--%1 takes [+|-][D ]HH:MM[:SS], e.g. +01:30 or &quot;-1 00:00&quot;, not &quot;%2&quot;.</source>
        <translation>--%1 aceita [+|-][D ]HH:MM[:SS], p. ex. +01:30 ou &quot;-1 00:00&quot;, não &quot;%2&quot;.</translation>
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
        <translation>ordem dos arquivos antes de numerá-los:
name como os gerenciadores de arquivos listam os nomes (sem
diferenciar maiúsculas, números pelo valor), date da última
escrita, size em bytes, taken a data da foto ou do vídeo (os
arquivos sem ela por último, pela hora de --takenFallback se
definido); empates pelo nome. none (o padrão) mantém a ordem
dada, os arquivos de cada pasta por nome</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) are not valid UTF-8 and show their bytes as \xE9; --fromEncoding=cp1252 (or latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) reads them as text.</source>
        <translation>
            <numerusform>Nomes que não são UTF-8 válido: %n; seus bytes aparecem como \xE9. --fromEncoding=cp1252 (ou latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) os lê como texto.</numerusform>
            <numerusform>Nomes que não são UTF-8 válido: %n; seus bytes aparecem como \xE9. --fromEncoding=cp1252 (ou latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) os lê como texto.</numerusform>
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
Toda chave e opção também pode ser escrita como --nome ou --nome=valor,
em maiúsculas ou minúsculas. Os demais argumentos são arquivos (adicionados)
e pastas (seus arquivos adicionados; com subpastas se a predefinição disser).
Um caminho cujo nome pareça uma opção, como /pattern=x, pode ser escrito
/./pattern=x, e todo argumento após -- é um caminho. Uma pasta de destino é
um caminho completo ou começa com ~/ para a pasta pessoal.

Links simbólicos são renomeados e movidos como links. Copiar para a pasta
copia o arquivo para o qual o link aponta, como o cp faz. Só um lote ou um
desfazer é executado por vez.

Os novos nomes mantêm : ? * &lt; &gt; | &quot; \ onde o sistema de arquivos de destino os
aceita (ext4, btrfs, XFS, tmpfs); em FAT, exFAT, NTFS e compartilhamentos SMB
eles viram _ (avisado antes de qualquer movimento), e --windowsSafe=true os
substitui em todo lugar. / e caracteres de controle sempre viram _.
--transliterate=true escreve cada nome em letras latinas simples;
--normalize=nfc|nfd grava os acentos compostos ou decompostos (none: como
cada nome os tem); localizar e substituir encontram as duas formas igualmente.
--counterPerFolder=true reinicia {counter} em cada pasta.
Nomes que não são UTF-8 mostram seus bytes estranhos como \xE9 e os mantêm
até serem renomeados; --fromEncoding=cp1252|latin1|cp437|cp850|
shift_jis|gbk|big5|koi8-r os lê como texto: caf\xE9.txt vira café.txt.

Status de saída: 0 tudo feito, 1 algo recusado, deixado de fora ou desfeito, 2 erro de uso.
</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Ready: %1 become _ here (the drive refuses them)</source>
        <translation>Pronto: %1 viram _ aqui (a unidade os recusa)</translation>
    </message>
    <message>
        <source>Error in regular expression at offset %1: %2</source>
        <translation>Erro na expressão regular na posição %1: %2</translation>
    </message>
    <message>
        <source>Photo metadata, audio tags and picture sizes cannot be read: the module morvane-metadata.so could not be loaded (%1)</source>
        <translation>Não é possível ler metadados de fotos, tags de áudio e dimensões de imagem: o módulo morvane-metadata.so não pôde ser carregado (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Não é possível ler o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Não existe mapeamento para o caractere Unicode na página de código multibyte de destino</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>Caracteres inválidos no caminho</translation>
    </message>
    <message>
        <source>No files loaded. Add files first.</source>
        <translation>Nenhum arquivo carregado. Adicione arquivos primeiro.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be named exactly: its name is not valid UTF-8 text</source>
        <translation>&quot;%1&quot; não pode ser nomeado exatamente: seu nome não é texto UTF-8 válido</translation>
    </message>
    <message>
        <source>%1 is not a keyword: it stays as typed</source>
        <translation>%1 não é uma palavra-chave: fica como foi digitado</translation>
    </message>
    <message>
        <source>%1 has no closing brace: it stays as typed</source>
        <translation>%1 não tem chave de fechamento: fica como foi digitado</translation>
    </message>
    <message>
        <source>The counter reaches %1 at row %2, more than its %3 digit(s): set the digits to %4 to keep the names in order</source>
        <translation>O contador chega a %1 na linha %2, mais que seus %3 dígitos: defina os dígitos como %4 para manter os nomes em ordem</translation>
    </message>
    <message>
        <source>No date taken: the modified time is used</source>
        <translation>Sem data da foto: é usada a hora de modificação</translation>
    </message>
    <message>
        <source>No date taken: the creation time is used</source>
        <translation>Sem data da foto: é usada a hora de criação</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>Não é UTF-8</translation>
    </message>
</context>
<context>
    <name>PatternHelp</name>
    <message>
        <source>{name:1:8} - substring of the original name</source>
        <translation>{name:1:8} - trecho do nome original</translation>
    </message>
    <message>
        <source>{imgw}/{imgh} - image width/height when available</source>
        <translation>{imgw}/{imgh} - largura/altura da imagem, quando disponível</translation>
    </message>
    <message>
        <source>{taken} - date taken, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} formatted</source>
        <translation>{taken} - data da foto, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} formatada</translation>
    </message>
    <message>
        <source>{camera} - make and model; {make}, {model}, {lens}, {iso}</source>
        <translation>{camera} - marca e modelo; {make}, {model}, {lens}, {iso}</translation>
    </message>
    <message>
        <source>{exif:Exif.Photo.FNumber} - any Exif, IPTC or XMP key</source>
        <translation>{exif:Exif.Photo.FNumber} - qualquer chave Exif, IPTC ou XMP</translation>
    </message>
    <message>
        <source>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</source>
        <translation>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</translation>
    </message>
    <message>
        <source>{name} - file name after string replacement</source>
        <translation>{name} - nome do arquivo após a substituição de texto</translation>
    </message>
    <message>
        <source>{list} - imported name list entry</source>
        <translation>{list} - item da lista de nomes importada</translation>
    </message>
    <message>
        <source>{ext} - original file extension without dot</source>
        <translation>{ext} - extensão original do arquivo sem ponto</translation>
    </message>
    <message>
        <source>{counter} - auto-increment number</source>
        <translation>{counter} - número de incremento automático</translation>
    </message>
    <message>
        <source>{date} - current date</source>
        <translation>{date} - data atual</translation>
    </message>
    <message>
        <source>{time} - current time</source>
        <translation>{time} - hora atual</translation>
    </message>
    <message>
        <source>{created} - file creation date</source>
        <translation>{created} - data de criação do arquivo</translation>
    </message>
    <message>
        <source>{modified} - file modification date</source>
        <translation>{modified} - data de modificação do arquivo</translation>
    </message>
    <message>
        <source>{parent}/{folder} - parent folder name</source>
        <translation>{parent}/{folder} - nome da pasta pai</translation>
    </message>
    <message>
        <source>{size} - file size in bytes</source>
        <translation>{size} - tamanho do arquivo em bytes</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>The file &quot;%1&quot; is not UTF-8 text</source>
        <translation>O arquivo &quot;%1&quot; não é texto UTF-8</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Não é possível ler o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a preset</source>
        <translation>O arquivo &quot;%1&quot; é grande demais para uma predefinição</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Não é possível gravar o arquivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>PreviewStatus</name>
    <message>
        <source>Preview out of date: press Preview (F5), or Rename to rebuild it and confirm</source>
        <translation>Pré-visualização desatualizada: pressione Pré-visualizar (F5), ou Renomear para refazê-la e confirmar</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>This version of the software is out of date. You must download the current version %1 to continue using the software.</source>
        <translation>Esta versão do programa está desatualizada. Você precisa baixar a versão atual %1 para continuar usando o programa.</translation>
    </message>
    <message>
        <source>The new version %1 is available</source>
        <translation>A nova versão %1 está disponível</translation>
    </message>
    <message>
        <source>What&apos;s new:</source>
        <translation>Novidades:</translation>
    </message>
</context>
<context>
    <name>morvane::AppTexts</name>
    <message>
        <source>add files</source>
        <translation>adicionar arquivos</translation>
    </message>
    <message>
        <source>add a folder</source>
        <translation>adicionar uma pasta</translation>
    </message>
    <message>
        <source>preview the new names</source>
        <translation>pré-visualizar os novos nomes</translation>
    </message>
    <message>
        <source>rename the files</source>
        <translation>renomear os arquivos</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <translation>desfazer a última renomeação</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>configurações</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ajuda</translation>
    </message>
    <message>
        <source>remove the selected files from the list</source>
        <translation>remover da lista os arquivos selecionados</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Atalhos de teclado:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Site: %1</translation>
    </message>
    <message>
        <source>This software is protected by copyright law and international treaties. </source>
        <translation>Este programa é protegido pelas leis de direitos autorais e por tratados internacionais. </translation>
    </message>
    <message>
        <source>Unauthorised reproduction or distribution of this program, or any portion of it, </source>
        <translation>A reprodução ou distribuição não autorizada deste programa, ou de qualquer parte dele, </translation>
    </message>
    <message>
        <source>may result in severe civil and criminal penalties, and will be prosecuted </source>
        <translation>pode resultar em severas penalidades civis e criminais, e será processada </translation>
    </message>
    <message>
        <source>to the maximum extent possible under the law.</source>
        <translation>com todo o rigor possível da lei.</translation>
    </message>
    <message>
        <source>Copyright (c) %1 Quenzel. All rights reserved.</source>
        <translation>Copyright (c) %1 Quenzel. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Pattern defines how the new file name will be built.</source>
        <translation>O padrão define como o novo nome do arquivo será montado.</translation>
    </message>
    <message>
        <source>You can combine plain text with keywords in braces.</source>
        <translation>Você pode combinar texto simples com palavras-chave entre chaves.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemplos:</translation>
    </message>
    <message>
        <source>Supported keywords:</source>
        <translation>Palavras-chave aceitas:</translation>
    </message>
    <message>
        <source>Formatting examples:</source>
        <translation>Exemplos de formatação:</translation>
    </message>
    <message>
        <source>Photo metadata (JPEG, TIFF, PNG, raw; empty when absent):</source>
        <translation>Metadados de fotos (JPEG, TIFF, PNG, raw; vazios quando ausentes):</translation>
    </message>
    <message>
        <source>Audio tags (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</source>
        <translation>Tags de áudio (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</translation>
    </message>
</context>
<context>
    <name>morvane::CommandBar</name>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Adicionar pasta...</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>Remover itens selecionados</translation>
    </message>
    <message>
        <source>Preview Result</source>
        <translation>Pré-visualizar resultado</translation>
    </message>
    <message>
        <source>Rename Files!</source>
        <translation>Renomear arquivos!</translation>
    </message>
    <message>
        <source>Undo Last Rename</source>
        <translation>Desfazer última renomeação</translation>
    </message>
    <message>
        <source>Undo history...</source>
        <translation>Histórico de desfazer...</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Carregar predefinição</translation>
    </message>
    <message>
        <source>Load Name List</source>
        <translation>Carregar lista de nomes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>Sobre o programa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Pré-visualização ao vivo</translation>
    </message>
    <message>
        <source>Live preview: rebuild the preview as rules, files or their order change</source>
        <translation>Pré-visualização ao vivo: refaz a pré-visualização quando as regras, os arquivos ou sua ordem mudam</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>Mostrar só problemas</translation>
    </message>
    <message>
        <source>Show only rows that would not land as previewed</source>
        <translation>Mostrar só as linhas que não ficariam como na pré-visualização</translation>
    </message>
    <message>
        <source>Rename folders</source>
        <translation>Renomear pastas</translation>
    </message>
    <message>
        <source>Rename folders: added and dropped folders are renamed themselves, not their files (with Include subfolders, every folder below them too)</source>
        <translation>Renomear pastas: as próprias pastas adicionadas e soltas são renomeadas, não seus arquivos (com &quot;Incluir subpastas&quot;, também cada pasta abaixo delas)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Incluir subpastas</translation>
    </message>
    <message>
        <source>Folders added or dropped bring the files of their subfolders too</source>
        <translation>Pastas adicionadas ou soltas trazem também os arquivos das suas subpastas</translation>
    </message>
    <message>
        <source>Folder mask: *.jpg;*.png</source>
        <translation>Máscara de pasta: *.jpg;*.png</translation>
    </message>
    <message>
        <source>Only files of added or dropped folders that fit one of these patterns (separated by &quot;;&quot;, * any text, ? one character, letter case ignored); empty takes every file</source>
        <translation>Só os arquivos de pastas adicionadas ou soltas que correspondem a um destes padrões (separados por &quot;;&quot;, * qualquer texto, ? um caractere, sem diferenciar maiúsculas); vazia pega todos os arquivos</translation>
    </message>
    <message>
        <source>Folder mask</source>
        <translation>Máscara de pasta</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Mais comandos</translation>
    </message>
</context>
<context>
    <name>morvane::Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>Selecione os arquivos a adicionar</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Selecione uma pasta</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:

%1</source>
        <translation>Estas pastas não puderam ser lidas, então seus arquivos não foram adicionados:

%1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... e mais %n</numerusform>
            <numerusform>... e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file name(s) are not valid UTF-8 and cannot be renamed safely, so they were skipped:

%1</source>
        <translation>
            <numerusform>%n nome de arquivo não é UTF-8 válido e não pode ser renomeado com segurança, então foi ignorado:

%1</numerusform>
            <numerusform>%n nomes de arquivo não são UTF-8 válido e não podem ser renomeados com segurança, então foram ignorados:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n arquivo que já estava na lista não foi adicionado de novo.</numerusform>
            <numerusform>%n arquivos que já estavam na lista não foram adicionados de novo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>morvane::FileListModel</name>
    <message>
        <source>Old: %1
New: %2</source>
        <translation>Antigo: %1
Novo: %2</translation>
    </message>
    <message>
        <source>Original Name</source>
        <translation>Nome original</translation>
    </message>
    <message>
        <source>New Name (preview)</source>
        <translation>Novo nome (pré-visualização)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <translation>Renomeado</translation>
    </message>
    <message>
        <source>Skipped: its name was taken</source>
        <translation>Ignorado: o nome estava ocupado</translation>
    </message>
    <message>
        <source>Left out: its new name could not be used</source>
        <translation>Deixado de fora: o novo nome não podia ser usado</translation>
    </message>
    <message>
        <source>Not renamed: the batch stopped or failed here</source>
        <translation>Não renomeado: o lote parou ou falhou aqui</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data da foto</translation>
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
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>The files to rename with their new names; Delete removes the selected ones</source>
        <translation>Os arquivos a renomear com seus novos nomes; Delete remove os selecionados</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Remover selecionados</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Drop files or folders here, or press Ctrl+O / Ctrl+Shift+O</source>
        <translation>Solte arquivos ou pastas aqui, ou pressione Ctrl+O / Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data da foto</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Deixar de fora</translation>
    </message>
    <message>
        <source>Take part</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Reset name</source>
        <translation>Redefinir nome</translation>
    </message>
</context>
<context>
    <name>morvane::HelpBrowser</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Pattern and keywords</source>
        <translation>Padrão e palavras-chave</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Linha de comando</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>morvane::HomePageLink</name>
    <message>
        <source>Opens the program&apos;s home page in the web browser</source>
        <translation>Abre a página do programa no navegador</translation>
    </message>
</context>
<context>
    <name>morvane::InstallerDownload</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Não é possível gravar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2 and redirected to %3.</source>
        <translation>O servidor respondeu HTTP %1 %2 e redirecionou para %3.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2.</source>
        <translation>O servidor respondeu HTTP %1 %2.</translation>
    </message>
    <message>
        <source>Cannot find downloaded file.</source>
        <translation>Não é possível encontrar o arquivo baixado.</translation>
    </message>
</context>
<context>
    <name>morvane::MainWindow</name>
    <message>
        <source>An unexpected error stopped the operation</source>
        <translation>Um erro inesperado interrompeu a operação</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Arquivos: %1</translation>
    </message>
    <message>
        <source>Nothing to rename. Add files and build a preview first.</source>
        <translation>Nada a renomear. Adicione arquivos e gere uma pré-visualização primeiro.</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>Nenhum registro para desfazer encontrado em AppData.</translation>
    </message>
    <message>
        <source>Undo the %1 newest batch(es), newest first?</source>
        <translation>Desfazer os lotes mais recentes (%1), do mais recente para o mais antigo?</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Selecione a pasta de destino</translation>
    </message>
</context>
<context>
    <name>morvane::NewVersionDialog</name>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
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
        <translation>Renomear no lugar</translation>
    </message>
    <message>
        <source>Copy to folder</source>
        <translation>Copiar para a pasta</translation>
    </message>
    <message>
        <source>MOVE to folder</source>
        <translation>MOVER para a pasta</translation>
    </message>
    <message>
        <source>Destinati&amp;on:</source>
        <translation>&amp;Destino:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Selecione a pasta de destino</translation>
    </message>
    <message>
        <source>Op&amp;eration:</source>
        <translation>&amp;Operação:</translation>
    </message>
    <message>
        <source>Copy 1 file</source>
        <translation>Copiar 1 arquivo</translation>
    </message>
    <message>
        <source>Copy %1 files</source>
        <translation>Copiar %1 arquivos</translation>
    </message>
    <message>
        <source>Move 1 file</source>
        <translation>Mover 1 arquivo</translation>
    </message>
    <message>
        <source>Move %1 files</source>
        <translation>Mover %1 arquivos</translation>
    </message>
    <message>
        <source>Rename 1 file</source>
        <translation>Renomear 1 arquivo</translation>
    </message>
    <message>
        <source>Rename %1 files</source>
        <translation>Renomear %1 arquivos</translation>
    </message>
</context>
<context>
    <name>morvane::RuleFiles</name>
    <message>
        <source>Preset JSON (*.json)</source>
        <translation>Predefinição JSON (*.json)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv);;All files (*)</source>
        <translation>Lista de nomes (*.txt *.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv)</source>
        <translation>Lista de nomes (*.txt *.csv)</translation>
    </message>
</context>
<context>
    <name>morvane::RulePanel</name>
    <message>
        <source>&amp;Find in name:</source>
        <translation>&amp;Localizar no nome:</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>Substit&amp;uir por:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Keywords of the pattern</source>
        <translation>Palavras-chave do padrão</translation>
    </message>
    <message>
        <source>Pattern help</source>
        <translation>Ajuda do padrão</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>P&amp;adrão:</translation>
    </message>
    <message>
        <source>&amp;New extension:</source>
        <translation>&amp;Extensão:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inalterado</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>MAIÚSCULAS</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Primeiras Maiúsculas</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Primeira maiúscula</translation>
    </message>
    <message>
        <source>&amp;Case:</source>
        <translation>&amp;Maiúsculas:</translation>
    </message>
    <message>
        <source>&amp;Insert text</source>
        <translation>&amp;Inserir texto</translation>
    </message>
    <message>
        <source>&amp;at position:</source>
        <translation>&amp;na posição:</translation>
    </message>
    <message>
        <source>Remove fir&amp;st:</source>
        <translation>Remover p&amp;rimeiros:</translation>
    </message>
    <message>
        <source>Remove &amp;last:</source>
        <translation>Remover úl&amp;timos:</translation>
    </message>
    <message>
        <source>Remove fro&amp;m position</source>
        <translation>Remover a partir da po&amp;sição</translation>
    </message>
    <message>
        <source>Remove from</source>
        <translation>Remover de</translation>
    </message>
    <message>
        <source>&amp;until position:</source>
        <translation>até a &amp;posição:</translation>
    </message>
    <message>
        <source>&amp;Trim from text:</source>
        <translation>&amp;Cortar desde:</translation>
    </message>
    <message>
        <source>Trim until te&amp;xt:</source>
        <translation>Cortar até o te&amp;xto:</translation>
    </message>
    <message>
        <source>Collapse &amp;double spaces</source>
        <translation>Redu&amp;zir espaços duplos</translation>
    </message>
    <message>
        <source>Remove c&amp;haracters:</source>
        <translation>Remo&amp;ver caracteres:</translation>
    </message>
    <message>
        <source>Add leading &amp;zeroes to the numbers. Digits count:</source>
        <translation>Adicionar zeros à esquerda nos números. Dí&amp;gitos:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Insert a keyword at the cursor</source>
        <translation>Inserir uma palavra-chave no cursor</translation>
    </message>
    <message>
        <source>Insert a keyword</source>
        <translation>Inserir uma palavra-chave</translation>
    </message>
    <message>
        <source>Name and extension</source>
        <translation>Nome e extensão</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datas</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File and picture size</source>
        <translation>Tamanho do arquivo e da imagem</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
</context>
<context>
    <name>morvane::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>If {counter} keyword is used in Pattern, then apply the following rules:</source>
        <translation>Se a palavra-chave {counter} for usada no padrão, aplicar estas regras:</translation>
    </message>
    <message>
        <source>Counter &amp;start:</source>
        <translation>&amp;Início do contador:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>&amp;Dígitos:</translation>
    </message>
    <message>
        <source>Restart in each f&amp;older</source>
        <translation>Reiniciar em cada pa&amp;sta</translation>
    </message>
    <message>
        <source>The counter starts again at its start value in each folder, in list order</source>
        <translation>O contador recomeça do valor inicial em cada pasta, na ordem da lista</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflito</translation>
    </message>
    <message>
        <source>If the file name already exists, then apply the following change:</source>
        <translation>Se o nome do arquivo já existir, aplicar esta alteração:</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>&amp;Alteração:</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Renomeação</translation>
    </message>
    <message>
        <source>Use &amp;Regular Expressions</source>
        <translation>Usar expressões &amp;regulares</translation>
    </message>
    <message>
        <source>Rename &amp;folders</source>
        <translation>Renomear &amp;pastas</translation>
    </message>
    <message>
        <source>Added and dropped folders are renamed themselves, not their files</source>
        <translation>As próprias pastas adicionadas e soltas são renomeadas, não seus arquivos</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>&amp;Latin letters only</source>
        <translation>Somente &amp;letras latinas</translation>
    </message>
    <message>
        <source>Accents removed and other scripts spelt in Latin letters: Noël becomes Noel</source>
        <translation>Acentos removidos e outras escritas grafadas em letras latinas: Noël vira Noel</translation>
    </message>
    <message>
        <source>&amp;Windows-safe names</source>
        <translation>Nomes seguros para &amp;Windows</translation>
    </message>
    <message>
        <source>Replace : ? * &lt; &gt; | &quot; \ by _ everywhere, for a USB stick or a Windows share; on drives that refuse them they are replaced anyway</source>
        <translation>Substitui : ? * &lt; &gt; | &quot; \ por _ em todo lugar, para um pendrive ou um compartilhamento do Windows; nas unidades que os recusam eles são substituídos de qualquer forma</translation>
    </message>
    <message>
        <source>As each name has it</source>
        <translation>Como cada nome tem</translation>
    </message>
    <message>
        <source>Composed (NFC)</source>
        <translation>Compostos (NFC)</translation>
    </message>
    <message>
        <source>Decomposed (NFD)</source>
        <translation>Decompostos (NFD)</translation>
    </message>
    <message>
        <source>How accented letters are stored in new names; macOS writes them decomposed</source>
        <translation>Como as letras acentuadas são gravadas nos novos nomes; o macOS as grava decompostas</translation>
    </message>
    <message>
        <source>&amp;Accents stored:</source>
        <translation>Acentos armaze&amp;nados:</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>&amp;Update modified date/time</source>
        <translation>A&amp;tualizar data/hora de modificação</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>System follows the desktop&apos;s light or dark colours</source>
        <translation>Sistema segue as cores claras ou escuras da área de trabalho</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>T&amp;ema:</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Falhas</translation>
    </message>
    <message>
        <source>When a file cannot be renamed:</source>
        <translation>Quando um arquivo não pode ser renomeado:</translation>
    </message>
    <message>
        <source>Stop (default)</source>
        <translation>Parar (padrão)</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>Ignorar e continuar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>Auto-number</source>
        <translation>Numerar</translation>
    </message>
    <message>
        <source>Include &amp;hidden folders</source>
        <translation>Incluir pastas &amp;ocultas</translation>
    </message>
    <message>
        <source>With Include subfolders, folders whose name starts with &quot;.&quot; (.git, .cache) are entered too; renaming inside them can break the program that owns them</source>
        <translation>Com &quot;Incluir subpastas&quot;, também se entra nas pastas cujo nome começa com &quot;.&quot; (.git, .cache); renomear dentro delas pode quebrar o programa a que pertencem</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotos e vídeos</translation>
    </message>
    <message>
        <source>Show it as a problem</source>
        <translation>Mostrar como problema</translation>
    </message>
    <message>
        <source>Use its modified time</source>
        <translation>Usar a hora de modificação</translation>
    </message>
    <message>
        <source>Use its creation time</source>
        <translation>Usar a hora de criação</translation>
    </message>
    <message>
        <source>What {taken} gives a file that has no date taken; the Status column says which rows use the file&apos;s time</source>
        <translation>O que {taken} dá a um arquivo sem data da foto; a coluna Status diz quais linhas usam a hora do arquivo</translation>
    </message>
    <message>
        <source>Added to every {taken}, for a camera whose clock was wrong: [+|-][D ]HH:MM[:SS], e.g. +01:30 or -1 00:00</source>
        <translation>Somado a cada {taken}, para uma câmera com o relógio errado: [+|-][D ]HH:MM[:SS], p. ex. +01:30 ou -1 00:00</translation>
    </message>
    <message>
        <source>Not a time shift, so none is applied. %1</source>
        <translation>Não é um deslocamento de hora, então nenhum é aplicado. %1</translation>
    </message>
    <message>
        <source>When a file has no date taken:</source>
        <translation>Quando um arquivo não tem data da foto:</translation>
    </message>
    <message>
        <source>Shift date taken &amp;by:</source>
        <translation>Deslo&amp;car a data da foto em:</translation>
    </message>
    <message>
        <source>Rename com&amp;panion files with their file</source>
        <translation>Renomear os arquivos co&amp;mplementares com o arquivo</translation>
    </message>
    <message>
        <source>Sidecars beside a file with its name (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) get its new name and go where it goes</source>
        <translation>Os arquivos complementares ao lado de um arquivo e com o nome dele (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) recebem o novo nome dele e vão para onde ele for</translation>
    </message>
    <message>
        <source>Leave as they are</source>
        <translation>Deixar como estão</translation>
    </message>
    <message>
        <source>Windows Western (cp1252)</source>
        <translation>Windows ocidental (cp1252)</translation>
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
        <translation>DOS ocidental (cp850)</translation>
    </message>
    <message>
        <source>Japanese (Shift JIS)</source>
        <translation>Japonês (Shift JIS)</translation>
    </message>
    <message>
        <source>Chinese simplified (GBK)</source>
        <translation>Chinês simplificado (GBK)</translation>
    </message>
    <message>
        <source>Chinese traditional (Big5)</source>
        <translation>Chinês tradicional (Big5)</translation>
    </message>
    <message>
        <source>Russian (KOI8-R)</source>
        <translation>Russo (KOI8-R)</translation>
    </message>
    <message>
        <source>Names shown with \xE9 come from an old system: read in its encoding, caf\xE9.txt becomes café.txt</source>
        <translation>Nomes mostrados com \xE9 vêm de um sistema antigo: lidos na sua codificação, caf\xE9.txt vira café.txt</translation>
    </message>
    <message>
        <source>&amp;Names not in UTF-8:</source>
        <translation>Nomes &amp;fora de UTF-8:</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBar</name>
    <message>
        <source>  Add the files</source>
        <translation>  Adicione os arquivos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>  Working: %1 of %2</source>
        <translation>  Trabalhando: %1 de %2</translation>
    </message>
</context>
<context>
    <name>morvane::Theme</name>
    <message>
        <source>The visual style &quot;%1&quot; cannot be applied: it is not among the program&apos;s resources. The default look is used.</source>
        <translation>O estilo visual &quot;%1&quot; não pode ser aplicado: ele não está entre os recursos do programa. A aparência padrão é usada.</translation>
    </message>
</context>
<context>
    <name>morvane::UndoHistoryDialog</name>
    <message>
        <source>Undo history</source>
        <translation>Histórico de desfazer</translation>
    </message>
    <message>
        <source>Newest first. Undoing a batch undoes every newer batch first, one after another.</source>
        <translation>Mais recente primeiro. Desfazer um lote desfaz antes cada lote mais recente, um após o outro.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Rename in place</source>
        <translation>Renomear no lugar</translation>
    </message>
    <message>
        <source>Copy or move to folder</source>
        <translation>Copiar ou mover para a pasta</translation>
    </message>
    <message>
        <source>Undo through selected</source>
        <translation>Desfazer até o selecionado</translation>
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
        <translation>Diminuir</translation>
    </message>
</context>
</TS>
