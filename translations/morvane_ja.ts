<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Batch</name>
    <message>
        <source>Please select a destination folder for Copy/Move mode.</source>
        <translation>コピー/移動モードの出力先フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; is not a full path. Give it from the root, such as /home/you/Photos, or from your home folder, such as ~/Photos.</source>
        <translation>出力先フォルダー「%1」は完全なパスではありません。/home/you/Photos のようにルートから、または ~/Photos のようにホームフォルダーから指定してください。</translation>
    </message>
    <message>
        <source>Please build preview first (click &quot;Preview Result&quot; button).</source>
        <translation>先にプレビューを作成してください (「結果をプレビュー」ボタン)。</translation>
    </message>
    <message>
        <source>Batch completed. A CSV log has been saved in AppData.</source>
        <translation>一括処理が完了しました。CSV ログを AppData に保存しました。</translation>
    </message>
    <message>
        <source>Batch cancelled after %1 of %2 file(s). A CSV log of what was done has been saved in AppData; Undo Last Rename reverts it.</source>
        <translation>%2 個中 %1 個のファイルの後で一括処理をキャンセルしました。実行内容の CSV ログを AppData に保存しました。「最後の名前の変更を元に戻す」で戻せます。</translation>
    </message>
    <message>
        <source>Batch cancelled before any file was renamed.</source>
        <translation>ファイルの名前を変更する前に一括処理をキャンセルしました。</translation>
    </message>
    <message>
        <source>Undo cancelled after %1 file(s). Undo Last Rename again puts back the rest.</source>
        <translation>%1 個のファイルの後で元に戻す処理をキャンセルしました。もう一度「最後の名前の変更を元に戻す」を実行すると残りを戻します。</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>指定されたファイルが見つかりません</translation>
    </message>
    <message>
        <source>The specified path was not found</source>
        <translation>指定されたパスが見つかりません</translation>
    </message>
    <message>
        <source>The specified file already exists</source>
        <translation>指定されたファイルは既に存在します</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n folder(s). Folders are renamed in place only: choose &quot;Rename in place&quot;, or remove the folders from the list. Nothing was copied or moved.</source>
        <translation>
            <numerusform>リストに %n 個のフォルダーがあります。フォルダーはその場でのみ名前を変更できます:「その場で名前を変更」を選ぶか、リストからフォルダーを削除してください。何もコピーも移動もしていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>コピー中にファイルが変更されました</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>AppData に元に戻すためのログが見つかりません。</translation>
    </message>
    <message>
        <source>Undo completed for the last rename operation.</source>
        <translation>最後の名前の変更を元に戻しました。</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Unicode 文字に対応するものが出力先のマルチバイト コード ページにありません</translation>
    </message>
    <message>
        <source>The destination folder %1 cannot be created: %2</source>
        <translation>出力先フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>Another batch is running</source>
        <translation>別の一括処理が実行中です</translation>
    </message>
    <message>
        <source>Renaming %1 to %2</source>
        <translation>%1 を %2 に名前変更中</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>%1 を %2 に移動中</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>%1 を %2 にコピー中</translation>
    </message>
    <message>
        <source>Moving %1 back to %2</source>
        <translation>%1 を %2 に戻しています</translation>
    </message>
    <message>
        <source>Locking %1</source>
        <translation>%1 をロック中</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ほか %1 件</translation>
    </message>
    <message>
        <source>Undo finished, but %1 file(s) stayed at their new names: another file now holds the old name.

%2

The undo log keeps these files. Move the other files out of the way and undo again.</source>
        <translation>元に戻しましたが、%1 個のファイルは新しい名前のままです: 別のファイルが古い名前を使っています。

%2

元に戻すためのログにこれらのファイルが残っています。他のファイルを移動してから、もう一度元に戻してください。</translation>
    </message>
    <message>
        <source>Batch finished with errors. A CSV log has been saved in AppData.

Renamed: %1
Skipped as clashes: %2
Failed: %3

%4

The full list of failures: %5</source>
        <translation>一括処理はエラーありで終了しました。CSV ログを AppData に保存しました。

名前を変更: %1
競合でスキップ: %2
失敗: %3

%4

失敗の一覧: %5</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <translation>%1 行目と同じ新しい名前</translation>
    </message>
    <message>
        <source>A file of this name is already there</source>
        <translation>この名前のファイルが既にあります</translation>
    </message>
    <message>
        <source>Name too long for the file system</source>
        <translation>ファイルシステムには長すぎる名前</translation>
    </message>
    <message>
        <source>Empty name</source>
        <translation>空の名前</translation>
    </message>
    <message>
        <source>No preview yet</source>
        <translation>まだプレビューがありません</translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <translation>
            <numerusform>長すぎる %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <translation>
            <numerusform>空 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not built</source>
        <translation>
            <numerusform>未作成 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>変更なし %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>準備完了 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Proceed to rename files as shown in the preview?</source>
        <translation>プレビューのとおりにファイルの名前を変更しますか?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be renamed.</source>
        <translation>
            <numerusform>%n 個のファイルの名前を変更します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n 個のファイルをコピーします。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be moved.</source>
        <translation>
            <numerusform>%n 個のファイルを移動します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) keep their name.</source>
        <translation>
            <numerusform>%n 個のファイルは名前がそのままです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo completed for %1 batch(es).</source>
        <translation>%1 件の一括処理を元に戻しました。</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>%1 個のファイル</translation>
    </message>
    <message>
        <source>renamed in place</source>
        <translation>その場で名前を変更</translation>
    </message>
    <message>
        <source>copied or moved</source>
        <translation>コピーまたは移動</translation>
    </message>
    <message>
        <source>No date taken</source>
        <translation>撮影日なし</translation>
    </message>
    <message>
        <source>No value for %1</source>
        <translation>%1 の値なし</translation>
    </message>
    <message>
        <source>Ready (row %1 has the same new name)</source>
        <translation>準備完了 (%1 行目と同じ新しい名前)</translation>
    </message>
    <message>
        <source>Will be named %1 (%2)</source>
        <translation>%1 という名前になります (%2)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>スキップ: %1</translation>
    </message>
    <message>
        <source>Overwrites the file there</source>
        <translation>既存のファイルを上書き</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>除外: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without a value</source>
        <translation>
            <numerusform>値なし %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n numbered</source>
        <translation>
            <numerusform>番号付け %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwrite(s)</source>
        <translation>
            <numerusform>上書き %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>スキップ %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2: %3</source>
        <translation>%1 行目: %2: %3</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 バイト)</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) cannot be used; nothing was renamed:</source>
        <translation>
            <numerusform>%n 件の新しい名前は使えません。何も名前を変更していません:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out because their new name cannot be used:</source>
        <translation>
            <numerusform>新しい名前が使えないため、%n 個のファイルを除外しました:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them get a number, their name being taken.</source>
        <translation>
            <numerusform>そのうち %n 個は名前が使われているため番号が付きます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them replace the file of that name.</source>
        <translation>
            <numerusform>そのうち %n 個は同じ名前のファイルを置き換えます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are skipped, their name being taken.</source>
        <translation>
            <numerusform>%n 個のファイルは名前が使われているためスキップします。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out: %1.</source>
        <translation>
            <numerusform>%n 個のファイルを除外します: %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Same new name as %1</source>
        <translation>%1 と同じ新しい名前</translation>
    </message>
    <message>
        <source>Ready (%1 has the same new name)</source>
        <translation>準備完了 (%1 と同じ新しい名前)</translation>
    </message>
    <message numerus="yes">
        <source>+ %n companion file(s)</source>
        <translation>
            <numerusform>+ 関連ファイル %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out by you</source>
        <translation>手動で除外</translation>
    </message>
    <message numerus="yes">
        <source>%n left out by you</source>
        <translation>
            <numerusform>手動で除外 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out by you.</source>
        <translation>
            <numerusform>%n 個のファイルを手動で除外しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>/undo cannot be combined with /dryrun: an undo cannot be tried out.</source>
        <translation>/undo は /dryrun と組み合わせられません: 元に戻す操作は試行できません。</translation>
    </message>
    <message>
        <source>/undo takes no files or folders: it reverts the last batch from its undo log.</source>
        <translation>/undo にはファイルもフォルダーも指定できません: 元に戻すためのログから最後の一括処理を戻します。</translation>
    </message>
    <message>
        <source>/descending needs /sort=name, date or size.</source>
        <translation>/descending には /sort=name、date または size が必要です。</translation>
    </message>
    <message>
        <source>/undo-history only lists the batches that can be undone: give it nothing else.</source>
        <translation>/undo-history は元に戻せる一括処理を一覧表示するだけです: ほかには何も指定しないでください。</translation>
    </message>
    <message>
        <source>No files or folders given.</source>
        <translation>ファイルもフォルダーも指定されていません。</translation>
    </message>
    <message>
        <source>File or folder not found: %1</source>
        <translation>ファイルまたはフォルダーが見つかりません: %1</translation>
    </message>
    <message>
        <source>These files or folders could not be read, so their files were left out:
%1</source>
        <translation>次のファイルまたはフォルダーを読み取れなかったため、そのファイルを除外しました:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) have _ in place of %1: the target drive refuses these characters.</source>
        <translation>
            <numerusform>%n 件の新しい名前で %1 の代わりに _ を使います: 出力先のドライブがこれらの文字を受け付けません。</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder not found:
%1</source>
        <translation>ファイルまたはフォルダーが見つかりません:
%1</translation>
    </message>
    <message>
        <source>/onError takes stop or skip, not &quot;%1&quot;.</source>
        <translation>/onError には stop または skip を指定します。「%1」は指定できません。</translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>--%1 には整数を指定します。「%2」は指定できません。</translation>
    </message>
    <message>
        <source>--%1 takes true or false, not &quot;%2&quot;.</source>
        <translation>--%1 には true または false を指定します。「%2」は指定できません。</translation>
    </message>
    <message>
        <source>--%1 takes %2 (or 0 to %3), not &quot;%4&quot;.</source>
        <translation>--%1 には %2 (または 0 から %3) を指定します。「%4」は指定できません。</translation>
    </message>
    <message>
        <source>run one batch from the command line</source>
        <translation>コマンドラインから一括処理を 1 回実行する</translation>
    </message>
    <message>
        <source>no window and no message boxes; messages are printed
(information to stdout, warnings and errors to stderr)</source>
        <translation>ウィンドウもメッセージボックスも出さず、メッセージを出力する
(情報は stdout、警告とエラーは stderr)</translation>
    </message>
    <message>
        <source>build the preview only; touch no file. With /quiet the
preview is printed: original path, TAB, new name, one
line per file (TAB, CR, LF and \ written as \t \r \n \\)</source>
        <translation>プレビューの作成のみ。ファイルには一切触れない。/quiet と一緒なら
プレビューを出力: 元のパス、TAB、新しい名前、1 ファイル 1 行
(TAB、CR、LF、\ は \t \r \n \\ と書く)</translation>
    </message>
    <message>
        <source>find and replace with regular expressions</source>
        <translation>正規表現で検索と置換を行う</translation>
    </message>
    <message>
        <source>revert the last batch from its undo log instead; a file
now standing at an old name is never replaced: that file
stays at its new name and its line stays in the log</source>
        <translation>代わりに元に戻すためのログから最後の一括処理を戻す。古い名前に
別のファイルがある場合は置き換えない: そのファイルは新しい名前の
ままで、その行はログに残る</translation>
    </message>
    <message>
        <source>list the batches that can still be undone, newest first
(the last 20; older ones are reverted from the window)</source>
        <translation>まだ元に戻せる一括処理を新しい順に一覧表示する
(最新の 20 件。それより古いものはウィンドウから戻す)</translation>
    </message>
    <message>
        <source>with /sort: the other way round</source>
        <translation>/sort と一緒に: 逆順にする</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>このテキストを表示する</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>name pattern, e.g. {counter}_{name} or {taken:yyyymmdd_hhnnss};
the keywords are listed in the window&apos;s pattern help (the
&quot;?&quot; button beside the pattern)</source>
        <translation>名前のパターン。例: {counter}_{name} や {taken:yyyymmdd_hhnnss}。
キーワードはウィンドウのパターンのヘルプ (パターンの横の
「?」ボタン) に一覧があります</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>first counter value</source>
        <translation>カウンターの最初の値</translation>
    </message>
    <message>
        <source>counter digits (1 to 10)</source>
        <translation>カウンターの桁数 (1 から 10)</translation>
    </message>
    <message>
        <source>lower|upper|title|sentence</source>
        <translation>lower|upper|title|sentence</translation>
    </message>
    <message>
        <source>case of the new names, in every alphabet: title makes
each word&apos;s first letter upper case, sentence only the
name&apos;s first letter (other: unchanged)</source>
        <translation>新しい名前の大文字と小文字 (すべての文字体系で): title は各単語の
最初の文字を大文字に、sentence は名前の最初の文字だけを大文字に
する (その他: 変更なし)</translation>
    </message>
    <message>
        <source>text to find in the new names</source>
        <translation>新しい名前の中で検索するテキスト</translation>
    </message>
    <message>
        <source>its replacement</source>
        <translation>その置換文字列</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>new extension (empty: keep the extension)</source>
        <translation>新しい拡張子 (空: 拡張子をそのままにする)</translation>
    </message>
    <message>
        <source>skip|overwrite|number</source>
        <translation>skip|overwrite|number</translation>
    </message>
    <message>
        <source>when the target exists (default: number)</source>
        <translation>出力先が既に存在する場合 (既定: number)</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>load a preset first; absent options then keep its values</source>
        <translation>先にプリセットを読み込む。指定のないオプションはその値のまま</translation>
    </message>
    <message>
        <source>stop|skip</source>
        <translation>stop|skip</translation>
    </message>
    <message>
        <source>when a file cannot be renamed: stop there (default),
or skip it, go on, and list the failures at the end</source>
        <translation>ファイルの名前を変更できない場合: そこで停止する (既定)、
またはスキップして続行し、最後に失敗を一覧表示する</translation>
    </message>
    <message>
        <source>PATTERNS</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>take only the files of folders that fit one of the
patterns, e.g. &quot;*.jpg;*.png&quot; (* any text, ? one
character, case ignored)</source>
        <translation>いずれかのパターンに合うフォルダーのファイルだけを取る。
例: &quot;*.jpg;*.png&quot; (* 任意のテキスト、? 任意の 1 文字、
大文字と小文字は区別しない)</translation>
    </message>
    <message>
        <source>rename the folders given themselves, not their files
(with --includeSubfolders=true every folder below them
too; the deepest are renamed first). Folders are renamed
in place only: copy and move refuse them.</source>
        <translation>指定したフォルダーのファイルではなくフォルダー自体の名前を変更
する (--includeSubfolders=true の場合はその下のすべてのフォルダー
も。深いものから先に)。フォルダーはその場でのみ名前を変更でき、
コピーと移動はフォルダーを受け付けない。</translation>
    </message>
    <message>
        <source>The switch /%1 takes no value.</source>
        <translation>スイッチ /%1 は値を取りません。</translation>
    </message>
    <message>
        <source>The option /%1 needs a value: /%1=VALUE.</source>
        <translation>オプション /%1 には値が必要です: /%1=値。</translation>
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
        <translation>使い方: morvane [ファイル|フォルダー...]
        morvane /cli [/quiet] [オプション] ファイル|フォルダー...
        morvane /cli [/quiet] /undo
        morvane /cli [/quiet] /undo-history

ファイルの名前を一括で変更します。/cli なしでは、指定したファイルとフォルダー
でウィンドウが開きます。/cli ありでは、一括処理を 1 回、確認なしで実行します:
オプションを適用し、プレビューを作成して、新しい名前を適用します。
</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>スイッチ:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Folders as items:</source>
        <translation>フォルダーを項目として:</translation>
    </message>
    <message>
        <source>Preset keys, applied after /preset= and before the options above:</source>
        <translation>プリセットのキー。/preset= の後、上記のオプションの前に適用します:</translation>
    </message>
    <message>
        <source>The preset keys %1 are the options of the same name above.
</source>
        <translation>プリセットのキー %1 は上記の同名のオプションと同じです。
</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>エラー: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>警告: </translation>
    </message>
    <message>
        <source>Try &apos;morvane --help&apos; for more information.
</source>
        <translation>詳しくは &apos;morvane --help&apos; を実行してください。
</translation>
    </message>
    <message>
        <source>/quiet runs a batch only together with /cli.</source>
        <translation>/quiet は /cli と一緒の場合のみ一括処理を実行します。</translation>
    </message>
    <message>
        <source>Error: cannot write to standard output.
</source>
        <translation>エラー: 標準出力に書き込めません。
</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>既にリストにある %n 個のファイルは再度追加していません。</numerusform>
        </translation>
    </message>
    <message>
        <source>These were left out because they are not regular files (a broken link, a FIFO):
%1</source>
        <translation>通常のファイルではない (壊れたリンク、FIFO) ため除外しました:
%1</translation>
    </message>
    <message>
        <source>Unknown option --%1</source>
        <translation>不明なオプション --%1</translation>
    </message>
    <message>
        <source>Unknown sort key &quot;%1&quot;: use /sort=name, date, size, taken or none.</source>
        <translation>不明な並べ替えキー「%1」: /sort=name、date、size、taken、none のいずれかを使用してください。</translation>
    </message>
    <message>
        <source>--%1 takes [+|-][D ]HH:MM[:SS], e.g. +01:30 or &quot;-1 00:00&quot;, not &quot;%2&quot;.</source>
        <translation>--%1 には [+|-][D ]HH:MM[:SS] を指定します (例: +01:30、&quot;-1 00:00&quot;)。「%2」は指定できません。</translation>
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
        <translation>番号付けの前のファイルの順序:
name はファイルマネージャーと同じ名前順 (大文字と小文字を区別
せず、数字は値の順)、date は最終書き込み日時、size はバイト数、
taken は写真や動画の撮影日時 (撮影日のないファイルは最後、
--takenFallback を指定するとその日時の順)。同じなら名前順。
none (既定) は指定された順のまま、各フォルダーのファイルは名前順</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) are not valid UTF-8 and show their bytes as \xE9; --fromEncoding=cp1252 (or latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) reads them as text.</source>
        <translation>
            <numerusform>有効な UTF-8 ではない名前: %n 件。そのバイトは \xE9 のように表示されます。--fromEncoding=cp1252 (または latin1、cp437、cp850、shift_jis、gbk、big5、koi8-r) でテキストとして読み込めます。</numerusform>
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
すべてのスイッチとオプションは --name や --name=value の形でも、大文字
と小文字を問わず書けます。その他の引数はファイル (追加される) とフォルダー
(そのファイルが追加される。プリセットの指定があればサブフォルダーも) です。
/pattern=x のようにオプションに見える名前のパスは /./pattern=x と書けます。
また -- より後の引数はすべてパスです。出力先フォルダーは完全なパスか、
ホームフォルダーを表す ~/ で始めます。

シンボリックリンクはリンクとして名前を変更し移動します。「フォルダーにコピー」
は cp と同じくリンク先のファイルをコピーします。一度に実行できる一括処理
または元に戻す操作は 1 つだけです。

出力先のファイルシステムが受け付ける場合 (ext4、btrfs、XFS、tmpfs)、新しい
名前は : ? * &lt; &gt; | &quot; \ をそのまま保ちます。FAT、exFAT、NTFS、SMB 共有では
_ になり (何かを移動する前に通知)、--windowsSafe=true はどこでも置き換えます。
/ と制御文字は常に _ になります。
--transliterate=true はすべての名前を単純なラテン文字で綴ります。
--normalize=nfc|nfd はアクセントを合成済みまたは分解して保存します (none:
各名前のまま)。検索と置換は両方の形を同じように見つけます。
--counterPerFolder=true は {counter} をフォルダーごとに最初から数えます。
UTF-8 でない名前は、不明なバイトを \xE9 のように表示し、名前を変えるまで
そのまま残します。--fromEncoding=cp1252|latin1|cp437|cp850|
shift_jis|gbk|big5|koi8-r でテキストとして読み、caf\xE9.txt は café.txt になります。

終了ステータス: 0 すべて完了、1 拒否、除外、または元に戻されたものあり、2 使い方の誤り。
</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Ready: %1 become _ here (the drive refuses them)</source>
        <translation>準備完了: ここでは %1 が _ になります (ドライブが受け付けません)</translation>
    </message>
    <message>
        <source>Error in regular expression at offset %1: %2</source>
        <translation>正規表現のオフセット %1 にエラーがあります: %2</translation>
    </message>
    <message>
        <source>Photo metadata, audio tags and picture sizes cannot be read: the module morvane-metadata.so could not be loaded (%1)</source>
        <translation>写真のメタデータ、音声タグ、画像サイズを読み取れません: モジュール morvane-metadata.so を読み込めませんでした (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を読み取れません。%2</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>Unicode 文字に対応するものが出力先のマルチバイト コード ページにありません</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>パスに無効な文字があります</translation>
    </message>
    <message>
        <source>No files loaded. Add files first.</source>
        <translation>ファイルが読み込まれていません。先にファイルを追加してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be named exactly: its name is not valid UTF-8 text</source>
        <translation>「%1」を正確に名付けられません: 名前が有効な UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>%1 is not a keyword: it stays as typed</source>
        <translation>%1 はキーワードではありません: 入力どおりに残ります</translation>
    </message>
    <message>
        <source>%1 has no closing brace: it stays as typed</source>
        <translation>%1 に閉じかっこがありません: 入力どおりに残ります</translation>
    </message>
    <message>
        <source>The counter reaches %1 at row %2, more than its %3 digit(s): set the digits to %4 to keep the names in order</source>
        <translation>カウンターは %2 行目で %1 になり、%3 桁を超えます: 名前の順序を保つには桁数を %4 にしてください</translation>
    </message>
    <message>
        <source>No date taken: the modified time is used</source>
        <translation>撮影日なし: 更新日時を使用します</translation>
    </message>
    <message>
        <source>No date taken: the creation time is used</source>
        <translation>撮影日なし: 作成日時を使用します</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>UTF-8 ではありません</translation>
    </message>
</context>
<context>
    <name>PatternHelp</name>
    <message>
        <source>{name:1:8} - substring of the original name</source>
        <translation>{name:1:8} - 元の名前の一部</translation>
    </message>
    <message>
        <source>{imgw}/{imgh} - image width/height when available</source>
        <translation>{imgw}/{imgh} - 画像の幅/高さ (わかる場合)</translation>
    </message>
    <message>
        <source>{taken} - date taken, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} formatted</source>
        <translation>{taken} - 撮影日、yyyymmdd。{taken:yyyy-MM-dd_hh-nn-ss.zzz} で書式指定</translation>
    </message>
    <message>
        <source>{camera} - make and model; {make}, {model}, {lens}, {iso}</source>
        <translation>{camera} - メーカーとモデル。{make}、{model}、{lens}、{iso}</translation>
    </message>
    <message>
        <source>{exif:Exif.Photo.FNumber} - any Exif, IPTC or XMP key</source>
        <translation>{exif:Exif.Photo.FNumber} - 任意の Exif、IPTC、XMP のキー</translation>
    </message>
    <message>
        <source>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</source>
        <translation>{artist}、{album}、{albumartist}、{title}、{track}、{disc}、{year}、{genre}</translation>
    </message>
    <message>
        <source>{name} - file name after string replacement</source>
        <translation>{name} - 文字列置換後のファイル名</translation>
    </message>
    <message>
        <source>{list} - imported name list entry</source>
        <translation>{list} - 読み込んだ名前リストの項目</translation>
    </message>
    <message>
        <source>{ext} - original file extension without dot</source>
        <translation>{ext} - ドットなしの元のファイル拡張子</translation>
    </message>
    <message>
        <source>{counter} - auto-increment number</source>
        <translation>{counter} - 自動的に増える番号</translation>
    </message>
    <message>
        <source>{date} - current date</source>
        <translation>{date} - 現在の日付</translation>
    </message>
    <message>
        <source>{time} - current time</source>
        <translation>{time} - 現在の時刻</translation>
    </message>
    <message>
        <source>{created} - file creation date</source>
        <translation>{created} - ファイルの作成日</translation>
    </message>
    <message>
        <source>{modified} - file modification date</source>
        <translation>{modified} - ファイルの更新日</translation>
    </message>
    <message>
        <source>{parent}/{folder} - parent folder name</source>
        <translation>{parent}/{folder} - 親フォルダーの名前</translation>
    </message>
    <message>
        <source>{size} - file size in bytes</source>
        <translation>{size} - ファイルサイズ (バイト)</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>The file &quot;%1&quot; is not UTF-8 text</source>
        <translation>ファイル「%1」は UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を読み取れません。%2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a preset</source>
        <translation>ファイル「%1」はプリセットには大きすぎます</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」に書き込めません。%2</translation>
    </message>
</context>
<context>
    <name>PreviewStatus</name>
    <message>
        <source>Preview out of date: press Preview (F5), or Rename to rebuild it and confirm</source>
        <translation>プレビューが古くなっています: プレビュー (F5) を押すか、名前を変更して作り直してから確認してください</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>This version of the software is out of date. You must download the current version %1 to continue using the software.</source>
        <translation>このバージョンのソフトウェアは古くなっています。ソフトウェアを使い続けるには現在のバージョン %1 をダウンロードする必要があります。</translation>
    </message>
    <message>
        <source>The new version %1 is available</source>
        <translation>新しいバージョン %1 が利用できます</translation>
    </message>
    <message>
        <source>What&apos;s new:</source>
        <translation>新機能:</translation>
    </message>
</context>
<context>
    <name>morvane::AppTexts</name>
    <message>
        <source>add files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>add a folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>preview the new names</source>
        <translation>新しい名前をプレビュー</translation>
    </message>
    <message>
        <source>rename the files</source>
        <translation>ファイルの名前を変更</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <translation>最後の名前の変更を元に戻す</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>このヘルプ</translation>
    </message>
    <message>
        <source>remove the selected files from the list</source>
        <translation>選択したファイルをリストから削除</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>キーボードショートカット:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>ウェブサイト: %1</translation>
    </message>
    <message>
        <source>This software is protected by copyright law and international treaties. </source>
        <translation>このソフトウェアは著作権法および国際条約によって保護されています。</translation>
    </message>
    <message>
        <source>Unauthorised reproduction or distribution of this program, or any portion of it, </source>
        <translation>このプログラムまたはその一部を無断で複製または配布すると、</translation>
    </message>
    <message>
        <source>may result in severe civil and criminal penalties, and will be prosecuted </source>
        <translation>民事上および刑事上の厳しい罰則の対象となることがあり、</translation>
    </message>
    <message>
        <source>to the maximum extent possible under the law.</source>
        <translation>法律で認められる最大限の範囲で訴追されます。</translation>
    </message>
    <message>
        <source>Copyright (c) %1 Quenzel. All rights reserved.</source>
        <translation>Copyright (c) %1 Quenzel. All rights reserved.</translation>
    </message>
    <message>
        <source>Pattern defines how the new file name will be built.</source>
        <translation>パターンは新しいファイル名の作り方を決めます。</translation>
    </message>
    <message>
        <source>You can combine plain text with keywords in braces.</source>
        <translation>普通のテキストと波かっこで囲んだキーワードを組み合わせられます。</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>例:</translation>
    </message>
    <message>
        <source>Supported keywords:</source>
        <translation>使えるキーワード:</translation>
    </message>
    <message>
        <source>Formatting examples:</source>
        <translation>書式の例:</translation>
    </message>
    <message>
        <source>Photo metadata (JPEG, TIFF, PNG, raw; empty when absent):</source>
        <translation>写真のメタデータ (JPEG、TIFF、PNG、raw。ない場合は空):</translation>
    </message>
    <message>
        <source>Audio tags (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</source>
        <translation>音声タグ (MP3、FLAC、Ogg、M4A、WMA、WAV など):</translation>
    </message>
</context>
<context>
    <name>morvane::CommandBar</name>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>フォルダーを追加...</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>選択した項目を削除</translation>
    </message>
    <message>
        <source>Preview Result</source>
        <translation>結果をプレビュー</translation>
    </message>
    <message>
        <source>Rename Files!</source>
        <translation>名前を変更!</translation>
    </message>
    <message>
        <source>Undo Last Rename</source>
        <translation>最後の名前の変更を元に戻す</translation>
    </message>
    <message>
        <source>Undo history...</source>
        <translation>元に戻す履歴...</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>プリセットを保存</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>プリセットを読み込む</translation>
    </message>
    <message>
        <source>Load Name List</source>
        <translation>名前リストを読み込む</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>ライブプレビュー</translation>
    </message>
    <message>
        <source>Live preview: rebuild the preview as rules, files or their order change</source>
        <translation>ライブプレビュー: ルール、ファイル、またはその順序が変わるとプレビューを作り直します</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>問題のみ表示</translation>
    </message>
    <message>
        <source>Show only rows that would not land as previewed</source>
        <translation>プレビューどおりにならない行だけを表示します</translation>
    </message>
    <message>
        <source>Rename folders</source>
        <translation>フォルダーの名前を変更</translation>
    </message>
    <message>
        <source>Rename folders: added and dropped folders are renamed themselves, not their files (with Include subfolders, every folder below them too)</source>
        <translation>フォルダーの名前を変更: 追加またはドロップしたフォルダーのファイルではなく、フォルダー自体の名前を変更します (「サブフォルダーを含める」ではその下のすべてのフォルダーも)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>サブフォルダーを含める</translation>
    </message>
    <message>
        <source>Folders added or dropped bring the files of their subfolders too</source>
        <translation>追加またはドロップしたフォルダーのサブフォルダーのファイルも取り込みます</translation>
    </message>
    <message>
        <source>Folder mask: *.jpg;*.png</source>
        <translation>フォルダーのマスク: *.jpg;*.png</translation>
    </message>
    <message>
        <source>Only files of added or dropped folders that fit one of these patterns (separated by &quot;;&quot;, * any text, ? one character, letter case ignored); empty takes every file</source>
        <translation>追加またはドロップしたフォルダーのファイルのうち、これらのパターン (&quot;;&quot; 区切り、* 任意のテキスト、? 任意の 1 文字、大文字と小文字は区別しない) のいずれかに合うものだけ。空ならすべてのファイル</translation>
    </message>
    <message>
        <source>Folder mask</source>
        <translation>フォルダーのマスク</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>その他のコマンド</translation>
    </message>
</context>
<context>
    <name>morvane::Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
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
        <translation>追加するファイルを選択</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ほか %1 件</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:

%1</source>
        <translation>次のフォルダーを読み取れなかったため、そのファイルは追加されていません:

%1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file name(s) are not valid UTF-8 and cannot be renamed safely, so they were skipped:

%1</source>
        <translation>
            <numerusform>%n 個のファイル名が有効な UTF-8 でなく、安全に名前を変更できないため、スキップしました:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>既にリストにある %n 個のファイルは再度追加していません。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>morvane::FileListModel</name>
    <message>
        <source>Old: %1
New: %2</source>
        <translation>変更前: %1
変更後: %2</translation>
    </message>
    <message>
        <source>Original Name</source>
        <translation>元の名前</translation>
    </message>
    <message>
        <source>New Name (preview)</source>
        <translation>新しい名前 (プレビュー)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピー済み</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>移動済み</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>名前を変更済み</translation>
    </message>
    <message>
        <source>Skipped: its name was taken</source>
        <translation>スキップ: 名前が使われていました</translation>
    </message>
    <message>
        <source>Left out: its new name could not be used</source>
        <translation>除外: 新しい名前が使えませんでした</translation>
    </message>
    <message>
        <source>Not renamed: the batch stopped or failed here</source>
        <translation>名前を変更していません: 一括処理がここで停止または失敗しました</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>編集済み</translation>
    </message>
</context>
<context>
    <name>morvane::FileListView</name>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The files to rename with their new names; Delete removes the selected ones</source>
        <translation>名前を変更するファイルと新しい名前。Delete で選択したものを削除します</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>選択したものを削除</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Drop files or folders here, or press Ctrl+O / Ctrl+Shift+O</source>
        <translation>ここにファイルやフォルダーをドロップするか、Ctrl+O / Ctrl+Shift+O を押してください</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>除外する</translation>
    </message>
    <message>
        <source>Take part</source>
        <translation>含める</translation>
    </message>
    <message>
        <source>Reset name</source>
        <translation>名前をリセット</translation>
    </message>
</context>
<context>
    <name>morvane::HelpBrowser</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Pattern and keywords</source>
        <translation>パターンとキーワード</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>コマンドライン</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このプログラムについて</translation>
    </message>
</context>
<context>
    <name>morvane::HomePageLink</name>
    <message>
        <source>Opens the program&apos;s home page in the web browser</source>
        <translation>プログラムのホームページをウェブブラウザーで開きます</translation>
    </message>
</context>
<context>
    <name>morvane::InstallerDownload</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」に書き込めません。%2</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2 and redirected to %3.</source>
        <translation>サーバーは HTTP %1 %2 を返し、%3 にリダイレクトしました。</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2.</source>
        <translation>サーバーは HTTP %1 %2 を返しました。</translation>
    </message>
    <message>
        <source>Cannot find downloaded file.</source>
        <translation>ダウンロードしたファイルが見つかりません。</translation>
    </message>
</context>
<context>
    <name>morvane::MainWindow</name>
    <message>
        <source>An unexpected error stopped the operation</source>
        <translation>予期しないエラーで操作が停止しました</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>Nothing to rename. Add files and build a preview first.</source>
        <translation>名前を変更するものがありません。ファイルを追加して先にプレビューを作成してください。</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>AppData に元に戻すためのログが見つかりません。</translation>
    </message>
    <message>
        <source>Undo the %1 newest batch(es), newest first?</source>
        <translation>新しい順に最新の %1 件の一括処理を元に戻しますか?</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>出力先フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>morvane::NewVersionDialog</name>
    <message>
        <source>Update Now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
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
        <translation>その場で名前を変更</translation>
    </message>
    <message>
        <source>Copy to folder</source>
        <translation>フォルダーにコピー</translation>
    </message>
    <message>
        <source>MOVE to folder</source>
        <translation>フォルダーに移動</translation>
    </message>
    <message>
        <source>Destinati&amp;on:</source>
        <translation>出力先(&amp;O):</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>出力先フォルダーを選択</translation>
    </message>
    <message>
        <source>Op&amp;eration:</source>
        <translation>操作(&amp;E):</translation>
    </message>
    <message>
        <source>Copy 1 file</source>
        <translation>1 個のファイルをコピー</translation>
    </message>
    <message>
        <source>Copy %1 files</source>
        <translation>%1 個のファイルをコピー</translation>
    </message>
    <message>
        <source>Move 1 file</source>
        <translation>1 個のファイルを移動</translation>
    </message>
    <message>
        <source>Move %1 files</source>
        <translation>%1 個のファイルを移動</translation>
    </message>
    <message>
        <source>Rename 1 file</source>
        <translation>1 個のファイルの名前を変更</translation>
    </message>
    <message>
        <source>Rename %1 files</source>
        <translation>%1 個のファイルの名前を変更</translation>
    </message>
</context>
<context>
    <name>morvane::RuleFiles</name>
    <message>
        <source>Preset JSON (*.json)</source>
        <translation>プリセット JSON (*.json)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv);;All files (*)</source>
        <translation>名前リスト (*.txt *.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv)</source>
        <translation>名前リスト (*.txt *.csv)</translation>
    </message>
</context>
<context>
    <name>morvane::RulePanel</name>
    <message>
        <source>&amp;Find in name:</source>
        <translation>名前から検索(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>置換後(&amp;R):</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Keywords of the pattern</source>
        <translation>パターンのキーワード</translation>
    </message>
    <message>
        <source>Pattern help</source>
        <translation>パターンのヘルプ</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>パターン(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;New extension:</source>
        <translation>拡張子(&amp;N):</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>小文字</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>単語の先頭を大文字</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>文の先頭を大文字</translation>
    </message>
    <message>
        <source>&amp;Case:</source>
        <translation>文字種(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Insert text</source>
        <translation>テキストを挿入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;at position:</source>
        <translation>位置(&amp;A):</translation>
    </message>
    <message>
        <source>Remove fir&amp;st:</source>
        <translation>先頭から削除(&amp;S):</translation>
    </message>
    <message>
        <source>Remove &amp;last:</source>
        <translation>末尾から削除(&amp;L):</translation>
    </message>
    <message>
        <source>Remove fro&amp;m position</source>
        <translation>位置から削除(&amp;M)</translation>
    </message>
    <message>
        <source>Remove from</source>
        <translation>削除範囲</translation>
    </message>
    <message>
        <source>&amp;until position:</source>
        <translation>終了位置(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Trim from text:</source>
        <translation>以降を削除(&amp;T):</translation>
    </message>
    <message>
        <source>Trim until te&amp;xt:</source>
        <translation>までを削除(&amp;X):</translation>
    </message>
    <message>
        <source>Collapse &amp;double spaces</source>
        <translation>連続する空白をまとめる(&amp;D)</translation>
    </message>
    <message>
        <source>Remove c&amp;haracters:</source>
        <translation>文字を削除(&amp;H):</translation>
    </message>
    <message>
        <source>Add leading &amp;zeroes to the numbers. Digits count:</source>
        <translation>数字の先頭にゼロを補う(&amp;Z)。桁数:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Insert a keyword at the cursor</source>
        <translation>カーソル位置にキーワードを挿入</translation>
    </message>
    <message>
        <source>Insert a keyword</source>
        <translation>キーワードを挿入</translation>
    </message>
    <message>
        <source>Name and extension</source>
        <translation>名前と拡張子</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File and picture size</source>
        <translation>ファイルと画像のサイズ</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
</context>
<context>
    <name>morvane::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>If {counter} keyword is used in Pattern, then apply the following rules:</source>
        <translation>パターンで {counter} キーワードを使う場合、次のルールを適用します:</translation>
    </message>
    <message>
        <source>Counter &amp;start:</source>
        <translation>カウンターの開始値(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>桁数(&amp;D):</translation>
    </message>
    <message>
        <source>Restart in each f&amp;older</source>
        <translation>フォルダーごとに最初から(&amp;O)</translation>
    </message>
    <message>
        <source>The counter starts again at its start value in each folder, in list order</source>
        <translation>カウンターはフォルダーごとに、リストの順に開始値から数え直します</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>競合</translation>
    </message>
    <message>
        <source>If the file name already exists, then apply the following change:</source>
        <translation>ファイル名が既に存在する場合、次の変更を適用します:</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>変更(&amp;C):</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Use &amp;Regular Expressions</source>
        <translation>正規表現を使用(&amp;R)</translation>
    </message>
    <message>
        <source>Rename &amp;folders</source>
        <translation>フォルダーの名前を変更(&amp;F)</translation>
    </message>
    <message>
        <source>Added and dropped folders are renamed themselves, not their files</source>
        <translation>追加またはドロップしたフォルダーのファイルではなく、フォルダー自体の名前を変更します</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>&amp;Latin letters only</source>
        <translation>ラテン文字のみ(&amp;L)</translation>
    </message>
    <message>
        <source>Accents removed and other scripts spelt in Latin letters: Noël becomes Noel</source>
        <translation>アクセントを除き、他の文字体系はラテン文字で綴ります: Noël は Noel になります</translation>
    </message>
    <message>
        <source>&amp;Windows-safe names</source>
        <translation>Windows で安全な名前(&amp;W)</translation>
    </message>
    <message>
        <source>Replace : ? * &lt; &gt; | &quot; \ by _ everywhere, for a USB stick or a Windows share; on drives that refuse them they are replaced anyway</source>
        <translation>USB メモリや Windows 共有のために : ? * &lt; &gt; | &quot; \ をどこでも _ に置き換えます。これらを受け付けないドライブでは常に置き換えます</translation>
    </message>
    <message>
        <source>As each name has it</source>
        <translation>各名前のまま</translation>
    </message>
    <message>
        <source>Composed (NFC)</source>
        <translation>合成済み (NFC)</translation>
    </message>
    <message>
        <source>Decomposed (NFD)</source>
        <translation>分解 (NFD)</translation>
    </message>
    <message>
        <source>How accented letters are stored in new names; macOS writes them decomposed</source>
        <translation>新しい名前でアクセント付きの文字をどう保存するか。macOS は分解して書きます</translation>
    </message>
    <message>
        <source>&amp;Accents stored:</source>
        <translation>アクセントの保存形式(&amp;A):</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>&amp;Update modified date/time</source>
        <translation>更新日時を更新(&amp;U)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>System follows the desktop&apos;s light or dark colours</source>
        <translation>システムはデスクトップのライトまたはダークの配色に従います</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>テーマ(&amp;T):</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>When a file cannot be renamed:</source>
        <translation>ファイルの名前を変更できない場合:</translation>
    </message>
    <message>
        <source>Stop (default)</source>
        <translation>停止 (既定)</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>スキップして続行</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Auto-number</source>
        <translation>自動で番号付け</translation>
    </message>
    <message>
        <source>Include &amp;hidden folders</source>
        <translation>隠しフォルダーを含める(&amp;H)</translation>
    </message>
    <message>
        <source>With Include subfolders, folders whose name starts with &quot;.&quot; (.git, .cache) are entered too; renaming inside them can break the program that owns them</source>
        <translation>「サブフォルダーを含める」のとき、名前が &quot;.&quot; で始まるフォルダー (.git、.cache) にも入ります。その中で名前を変更すると、それを使うプログラムが壊れることがあります</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>写真と動画</translation>
    </message>
    <message>
        <source>Show it as a problem</source>
        <translation>問題として表示</translation>
    </message>
    <message>
        <source>Use its modified time</source>
        <translation>更新日時を使用</translation>
    </message>
    <message>
        <source>Use its creation time</source>
        <translation>作成日時を使用</translation>
    </message>
    <message>
        <source>What {taken} gives a file that has no date taken; the Status column says which rows use the file&apos;s time</source>
        <translation>撮影日のないファイルに {taken} が与える値。どの行がファイルの日時を使うかは状態列に表示されます</translation>
    </message>
    <message>
        <source>Added to every {taken}, for a camera whose clock was wrong: [+|-][D ]HH:MM[:SS], e.g. +01:30 or -1 00:00</source>
        <translation>カメラの時計がずれていた場合に、すべての {taken} に加算します: [+|-][D ]HH:MM[:SS] (例: +01:30、-1 00:00)</translation>
    </message>
    <message>
        <source>Not a time shift, so none is applied. %1</source>
        <translation>時間のずれとして読めないため、適用されません。%1</translation>
    </message>
    <message>
        <source>When a file has no date taken:</source>
        <translation>ファイルに撮影日がない場合:</translation>
    </message>
    <message>
        <source>Shift date taken &amp;by:</source>
        <translation>撮影日時をずらす(&amp;B):</translation>
    </message>
    <message>
        <source>Rename com&amp;panion files with their file</source>
        <translation>関連ファイルも一緒に名前を変更(&amp;P)</translation>
    </message>
    <message>
        <source>Sidecars beside a file with its name (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) get its new name and go where it goes</source>
        <translation>ファイルと同じ名前で隣にある関連ファイル (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) も新しい名前になり、同じ場所へ移ります</translation>
    </message>
    <message>
        <source>Leave as they are</source>
        <translation>そのままにする</translation>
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
        <translation>日本語 (Shift JIS)</translation>
    </message>
    <message>
        <source>Chinese simplified (GBK)</source>
        <translation>簡体字中国語 (GBK)</translation>
    </message>
    <message>
        <source>Chinese traditional (Big5)</source>
        <translation>繁体字中国語 (Big5)</translation>
    </message>
    <message>
        <source>Russian (KOI8-R)</source>
        <translation>ロシア語 (KOI8-R)</translation>
    </message>
    <message>
        <source>Names shown with \xE9 come from an old system: read in its encoding, caf\xE9.txt becomes café.txt</source>
        <translation>\xE9 と表示される名前は古いシステムのものです。その文字コードで読むと caf\xE9.txt は café.txt になります</translation>
    </message>
    <message>
        <source>&amp;Names not in UTF-8:</source>
        <translation>UTF-8 以外の名前(&amp;N):</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBar</name>
    <message>
        <source>  Add the files</source>
        <translation>  ファイルを追加してください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>  Working: %1 of %2</source>
        <translation>  処理中: %1 / %2</translation>
    </message>
</context>
<context>
    <name>morvane::Theme</name>
    <message>
        <source>The visual style &quot;%1&quot; cannot be applied: it is not among the program&apos;s resources. The default look is used.</source>
        <translation>表示スタイル「%1」を適用できません: プログラムのリソースにありません。既定の外観を使います。</translation>
    </message>
</context>
<context>
    <name>morvane::UndoHistoryDialog</name>
    <message>
        <source>Undo history</source>
        <translation>元に戻す履歴</translation>
    </message>
    <message>
        <source>Newest first. Undoing a batch undoes every newer batch first, one after another.</source>
        <translation>新しい順。一括処理を元に戻すと、それより新しい一括処理をすべて先に 1 つずつ元に戻します。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Rename in place</source>
        <translation>その場で名前を変更</translation>
    </message>
    <message>
        <source>Copy or move to folder</source>
        <translation>フォルダーにコピーまたは移動</translation>
    </message>
    <message>
        <source>Undo through selected</source>
        <translation>選択したものまで元に戻す</translation>
    </message>
</context>
<context>
    <name>morvane::UpDownButtons</name>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
</context>
</TS>
