<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Batch</name>
    <message>
        <source>Please select a destination folder for Copy/Move mode.</source>
        <translation>اختر مجلد الوجهة لوضع النسخ/النقل.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; is not a full path. Give it from the root, such as /home/you/Photos, or from your home folder, such as ~/Photos.</source>
        <translation>مجلد الوجهة «%1» ليس مسارًا كاملًا. اكتبه من الجذر، مثل /home/you/Photos، أو من مجلد المنزل، مثل ~/Photos.</translation>
    </message>
    <message>
        <source>Please build preview first (click &quot;Preview Result&quot; button).</source>
        <translation>أنشئ المعاينة أولًا (زر «معاينة النتيجة»).</translation>
    </message>
    <message>
        <source>Batch completed. A CSV log has been saved in AppData.</source>
        <translation>اكتملت الدفعة. حُفظ سجل CSV في AppData.</translation>
    </message>
    <message>
        <source>Batch cancelled after %1 of %2 file(s). A CSV log of what was done has been saved in AppData; Undo Last Rename reverts it.</source>
        <translation>أُلغيت الدفعة بعد %1 من %2 ملف. حُفظ سجل CSV بما تم في AppData؛ «تراجع عن آخر إعادة تسمية» يعكسه.</translation>
    </message>
    <message>
        <source>Batch cancelled before any file was renamed.</source>
        <translation>أُلغيت الدفعة قبل إعادة تسمية أي ملف.</translation>
    </message>
    <message>
        <source>Undo cancelled after %1 file(s). Undo Last Rename again puts back the rest.</source>
        <translation>أُلغي التراجع بعد ملفات عددها %1. «تراجع عن آخر إعادة تسمية» مرة أخرى يعيد الباقي.</translation>
    </message>
    <message>
        <source>The specified file was not found</source>
        <translation>لم يُعثر على الملف المحدد</translation>
    </message>
    <message>
        <source>The specified path was not found</source>
        <translation>لم يُعثر على المسار المحدد</translation>
    </message>
    <message>
        <source>The specified file already exists</source>
        <translation>الملف المحدد موجود بالفعل</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n folder(s). Folders are renamed in place only: choose &quot;Rename in place&quot;, or remove the folders from the list. Nothing was copied or moved.</source>
        <translation>
            <numerusform>تضم القائمة مجلدات (%n). لا تُعاد تسمية المجلدات إلا في مكانها: اختر «إعادة التسمية في المكان» أو أزل المجلدات من القائمة. لم يُنسخ أو يُنقل شيء.</numerusform>
            <numerusform>تضم القائمة مجلدًا واحدًا (%n). لا تُعاد تسمية المجلدات إلا في مكانها: اختر «إعادة التسمية في المكان» أو أزل المجلدات من القائمة. لم يُنسخ أو يُنقل شيء.</numerusform>
            <numerusform>تضم القائمة مجلدين (%n). لا تُعاد تسمية المجلدات إلا في مكانها: اختر «إعادة التسمية في المكان» أو أزل المجلدات من القائمة. لم يُنسخ أو يُنقل شيء.</numerusform>
            <numerusform>تضم القائمة %n مجلدات. لا تُعاد تسمية المجلدات إلا في مكانها: اختر «إعادة التسمية في المكان» أو أزل المجلدات من القائمة. لم يُنسخ أو يُنقل شيء.</numerusform>
            <numerusform>تضم القائمة %n مجلدًا. لا تُعاد تسمية المجلدات إلا في مكانها: اختر «إعادة التسمية في المكان» أو أزل المجلدات من القائمة. لم يُنسخ أو يُنقل شيء.</numerusform>
            <numerusform>تضم القائمة %n مجلد. لا تُعاد تسمية المجلدات إلا في مكانها: اختر «إعادة التسمية في المكان» أو أزل المجلدات من القائمة. لم يُنسخ أو يُنقل شيء.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file changed while it was being copied</source>
        <translation>تغيّر الملف أثناء نسخه</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>لم يُعثر على سجل تراجع في AppData.</translation>
    </message>
    <message>
        <source>Undo completed for the last rename operation.</source>
        <translation>اكتمل التراجع عن آخر عملية إعادة تسمية.</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>لا يوجد تعيين لمحرف يونيكود في صفحة الترميز متعددة البايتات الهدف</translation>
    </message>
    <message>
        <source>The destination folder %1 cannot be created: %2</source>
        <translation>تعذّر إنشاء مجلد الوجهة %1: %2</translation>
    </message>
    <message>
        <source>Another batch is running</source>
        <translation>هناك دفعة أخرى قيد التشغيل</translation>
    </message>
    <message>
        <source>Renaming %1 to %2</source>
        <translation>إعادة تسمية %1 إلى %2</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>نقل %1 إلى %2</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>نسخ %1 إلى %2</translation>
    </message>
    <message>
        <source>Moving %1 back to %2</source>
        <translation>إعادة %1 إلى %2</translation>
    </message>
    <message>
        <source>Locking %1</source>
        <translation>قفل %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... و%1 غيرها</translation>
    </message>
    <message>
        <source>Undo finished, but %1 file(s) stayed at their new names: another file now holds the old name.

%2

The undo log keeps these files. Move the other files out of the way and undo again.</source>
        <translation>انتهى التراجع، لكن بقي عدد من الملفات (%1) بأسمائها الجديدة: ملف آخر يحمل الآن الاسم القديم.

%2

يحتفظ سجل التراجع بهذه الملفات. أبعد الملفات الأخرى ثم تراجع مرة أخرى.</translation>
    </message>
    <message>
        <source>Batch finished with errors. A CSV log has been saved in AppData.

Renamed: %1
Skipped as clashes: %2
Failed: %3

%4

The full list of failures: %5</source>
        <translation>انتهت الدفعة مع أخطاء. حُفظ سجل CSV في AppData.

أُعيدت تسميتها: %1
تُخطيت لتعارضها: %2
فشلت: %3

%4

القائمة الكاملة للإخفاقات: %5</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>دون تغيير</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <translation>الاسم الجديد نفسه كما في الصف %1</translation>
    </message>
    <message>
        <source>A file of this name is already there</source>
        <translation>يوجد ملف بهذا الاسم بالفعل</translation>
    </message>
    <message>
        <source>Name too long for the file system</source>
        <translation>الاسم أطول مما يسمح به نظام الملفات</translation>
    </message>
    <message>
        <source>Empty name</source>
        <translation>اسم فارغ</translation>
    </message>
    <message>
        <source>No preview yet</source>
        <translation>لا معاينة بعد</translation>
    </message>
    <message numerus="yes">
        <source>%n too long</source>
        <translation>
            <numerusform>%n طويل جدًا</numerusform>
            <numerusform>%n طويل جدًا</numerusform>
            <numerusform>%n طويلان جدًا</numerusform>
            <numerusform>%n طويلة جدًا</numerusform>
            <numerusform>%n طويلًا جدًا</numerusform>
            <numerusform>%n طويل جدًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <translation>
            <numerusform>%n فارغ</numerusform>
            <numerusform>%n فارغ</numerusform>
            <numerusform>%n فارغان</numerusform>
            <numerusform>%n فارغة</numerusform>
            <numerusform>%n فارغًا</numerusform>
            <numerusform>%n فارغ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not built</source>
        <translation>
            <numerusform>%n غير منشأ</numerusform>
            <numerusform>%n غير منشأ</numerusform>
            <numerusform>%n غير منشأين</numerusform>
            <numerusform>%n غير منشأة</numerusform>
            <numerusform>%n غير منشأ</numerusform>
            <numerusform>%n غير منشأ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unchanged</source>
        <translation>
            <numerusform>%n دون تغيير</numerusform>
            <numerusform>%n دون تغيير</numerusform>
            <numerusform>%n دون تغيير</numerusform>
            <numerusform>%n دون تغيير</numerusform>
            <numerusform>%n دون تغيير</numerusform>
            <numerusform>%n دون تغيير</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ready</source>
        <translation>
            <numerusform>%n جاهز</numerusform>
            <numerusform>%n جاهز</numerusform>
            <numerusform>%n جاهزان</numerusform>
            <numerusform>%n جاهزة</numerusform>
            <numerusform>%n جاهزًا</numerusform>
            <numerusform>%n جاهز</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... و%n غيرها</numerusform>
            <numerusform>... و%n غيره</numerusform>
            <numerusform>... و%n غيرهما</numerusform>
            <numerusform>... و%n غيرها</numerusform>
            <numerusform>... و%n غيرها</numerusform>
            <numerusform>... و%n غيرها</numerusform>
        </translation>
    </message>
    <message>
        <source>Proceed to rename files as shown in the preview?</source>
        <translation>أأعيد تسمية الملفات كما تظهر في المعاينة؟</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be renamed.</source>
        <translation>
            <numerusform>ستُعاد تسمية %n ملف.</numerusform>
            <numerusform>ستُعاد تسمية %n ملف.</numerusform>
            <numerusform>ستُعاد تسمية %n ملفين.</numerusform>
            <numerusform>ستُعاد تسمية %n ملفات.</numerusform>
            <numerusform>ستُعاد تسمية %n ملفًا.</numerusform>
            <numerusform>ستُعاد تسمية %n ملف.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>سيُنسخ %n ملف.</numerusform>
            <numerusform>سيُنسخ %n ملف.</numerusform>
            <numerusform>سيُنسخ %n ملفان.</numerusform>
            <numerusform>ستُنسخ %n ملفات.</numerusform>
            <numerusform>سيُنسخ %n ملفًا.</numerusform>
            <numerusform>سيُنسخ %n ملف.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be moved.</source>
        <translation>
            <numerusform>سيُنقل %n ملف.</numerusform>
            <numerusform>سيُنقل %n ملف.</numerusform>
            <numerusform>سيُنقل %n ملفان.</numerusform>
            <numerusform>ستُنقل %n ملفات.</numerusform>
            <numerusform>سيُنقل %n ملفًا.</numerusform>
            <numerusform>سيُنقل %n ملف.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) keep their name.</source>
        <translation>
            <numerusform>%n ملف يحتفظ باسمه.</numerusform>
            <numerusform>%n ملف يحتفظ باسمه.</numerusform>
            <numerusform>%n ملفان يحتفظان باسميهما.</numerusform>
            <numerusform>%n ملفات تحتفظ بأسمائها.</numerusform>
            <numerusform>%n ملفًا تحتفظ بأسمائها.</numerusform>
            <numerusform>%n ملف تحتفظ بأسمائها.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo completed for %1 batch(es).</source>
        <translation>اكتمل التراجع عن الدفعات: %1.</translation>
    </message>
    <message>
        <source>%1 file(s)</source>
        <translation>الملفات: %1</translation>
    </message>
    <message>
        <source>renamed in place</source>
        <translation>أُعيدت تسميتها في مكانها</translation>
    </message>
    <message>
        <source>copied or moved</source>
        <translation>نُسخت أو نُقلت</translation>
    </message>
    <message>
        <source>No date taken</source>
        <translation>لا تاريخ التقاط</translation>
    </message>
    <message>
        <source>No value for %1</source>
        <translation>لا قيمة لـ %1</translation>
    </message>
    <message>
        <source>Ready (row %1 has the same new name)</source>
        <translation>جاهز (للصف %1 الاسم الجديد نفسه)</translation>
    </message>
    <message>
        <source>Will be named %1 (%2)</source>
        <translation>سيُسمّى %1 (%2)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>تُخطي: %1</translation>
    </message>
    <message>
        <source>Overwrites the file there</source>
        <translation>يكتب فوق الملف الموجود</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>استُبعد: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without a value</source>
        <translation>
            <numerusform>%n دون قيمة</numerusform>
            <numerusform>%n دون قيمة</numerusform>
            <numerusform>%n دون قيمة</numerusform>
            <numerusform>%n دون قيمة</numerusform>
            <numerusform>%n دون قيمة</numerusform>
            <numerusform>%n دون قيمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n numbered</source>
        <translation>
            <numerusform>%n مرقّم</numerusform>
            <numerusform>%n مرقّم</numerusform>
            <numerusform>%n مرقّمان</numerusform>
            <numerusform>%n مرقّمة</numerusform>
            <numerusform>%n مرقّمًا</numerusform>
            <numerusform>%n مرقّم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overwrite(s)</source>
        <translation>
            <numerusform>%n كتابة فوق</numerusform>
            <numerusform>%n كتابة فوق</numerusform>
            <numerusform>%n كتابتان فوق</numerusform>
            <numerusform>%n كتابات فوق</numerusform>
            <numerusform>%n كتابة فوق</numerusform>
            <numerusform>%n كتابة فوق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n متخطى</numerusform>
            <numerusform>%n متخطى</numerusform>
            <numerusform>%n متخطيان</numerusform>
            <numerusform>%n متخطاة</numerusform>
            <numerusform>%n متخطى</numerusform>
            <numerusform>%n متخطى</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2: %3</source>
        <translation>الصف %1: %2: %3</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 بايت)</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) cannot be used; nothing was renamed:</source>
        <translation>
            <numerusform>%n اسم جديد لا يمكن استخدامه؛ لم يُعد تسمية أي شيء:</numerusform>
            <numerusform>%n اسم جديد لا يمكن استخدامه؛ لم يُعد تسمية أي شيء:</numerusform>
            <numerusform>%n اسمان جديدان لا يمكن استخدامهما؛ لم يُعد تسمية أي شيء:</numerusform>
            <numerusform>%n أسماء جديدة لا يمكن استخدامها؛ لم يُعد تسمية أي شيء:</numerusform>
            <numerusform>%n اسمًا جديدًا لا يمكن استخدامها؛ لم يُعد تسمية أي شيء:</numerusform>
            <numerusform>%n اسم جديد لا يمكن استخدامها؛ لم يُعد تسمية أي شيء:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out because their new name cannot be used:</source>
        <translation>
            <numerusform>استُبعد %n ملف لأن اسمه الجديد لا يمكن استخدامه:</numerusform>
            <numerusform>استُبعد %n ملف لأن اسمه الجديد لا يمكن استخدامه:</numerusform>
            <numerusform>استُبعد %n ملفان لأن اسميهما الجديدين لا يمكن استخدامهما:</numerusform>
            <numerusform>استُبعدت %n ملفات لأن أسماءها الجديدة لا يمكن استخدامها:</numerusform>
            <numerusform>استُبعد %n ملفًا لأن أسماءها الجديدة لا يمكن استخدامها:</numerusform>
            <numerusform>استُبعد %n ملف لأن أسماءها الجديدة لا يمكن استخدامها:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them get a number, their name being taken.</source>
        <translation>
            <numerusform>%n منها يأخذ رقمًا لأن اسمه مأخوذ.</numerusform>
            <numerusform>%n منها يأخذ رقمًا لأن اسمه مأخوذ.</numerusform>
            <numerusform>%n منها يأخذان رقمين لأن اسميهما مأخوذان.</numerusform>
            <numerusform>%n منها تأخذ أرقامًا لأن أسماءها مأخوذة.</numerusform>
            <numerusform>%n منها تأخذ أرقامًا لأن أسماءها مأخوذة.</numerusform>
            <numerusform>%n منها تأخذ أرقامًا لأن أسماءها مأخوذة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them replace the file of that name.</source>
        <translation>
            <numerusform>%n منها يحل محل الملف الذي يحمل ذلك الاسم.</numerusform>
            <numerusform>%n منها يحل محل الملف الذي يحمل ذلك الاسم.</numerusform>
            <numerusform>%n منها يحلان محل الملفين اللذين يحملان ذلك الاسم.</numerusform>
            <numerusform>%n منها تحل محل الملفات التي تحمل تلك الأسماء.</numerusform>
            <numerusform>%n منها تحل محل الملفات التي تحمل تلك الأسماء.</numerusform>
            <numerusform>%n منها تحل محل الملفات التي تحمل تلك الأسماء.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are skipped, their name being taken.</source>
        <translation>
            <numerusform>سيُتخطى %n ملف لأن اسمه مأخوذ.</numerusform>
            <numerusform>سيُتخطى %n ملف لأن اسمه مأخوذ.</numerusform>
            <numerusform>سيُتخطى %n ملفان لأن اسميهما مأخوذان.</numerusform>
            <numerusform>ستُتخطى %n ملفات لأن أسماءها مأخوذة.</numerusform>
            <numerusform>سيُتخطى %n ملفًا لأن أسماءها مأخوذة.</numerusform>
            <numerusform>سيُتخطى %n ملف لأن أسماءها مأخوذة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out: %1.</source>
        <translation>
            <numerusform>سيُستبعد %n ملف: %1.</numerusform>
            <numerusform>سيُستبعد %n ملف: %1.</numerusform>
            <numerusform>سيُستبعد %n ملفان: %1.</numerusform>
            <numerusform>ستُستبعد %n ملفات: %1.</numerusform>
            <numerusform>سيُستبعد %n ملفًا: %1.</numerusform>
            <numerusform>سيُستبعد %n ملف: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Same new name as %1</source>
        <translation>الاسم الجديد نفسه كما في %1</translation>
    </message>
    <message>
        <source>Ready (%1 has the same new name)</source>
        <translation>جاهز (لـ %1 الاسم الجديد نفسه)</translation>
    </message>
    <message numerus="yes">
        <source>+ %n companion file(s)</source>
        <translation>
            <numerusform>+ %n ملف مرافق</numerusform>
            <numerusform>+ %n ملف مرافق</numerusform>
            <numerusform>+ %n ملفان مرافقان</numerusform>
            <numerusform>+ %n ملفات مرافقة</numerusform>
            <numerusform>+ %n ملفًا مرافقًا</numerusform>
            <numerusform>+ %n ملف مرافق</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out by you</source>
        <translation>استبعدته بنفسك</translation>
    </message>
    <message numerus="yes">
        <source>%n left out by you</source>
        <translation>
            <numerusform>%n استبعدته بنفسك</numerusform>
            <numerusform>%n استبعدته بنفسك</numerusform>
            <numerusform>%n استبعدته بنفسك</numerusform>
            <numerusform>%n استبعدته بنفسك</numerusform>
            <numerusform>%n استبعدته بنفسك</numerusform>
            <numerusform>%n استبعدته بنفسك</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are left out by you.</source>
        <translation>
            <numerusform>استبعدتَ بنفسك %n ملف.</numerusform>
            <numerusform>استبعدتَ بنفسك %n ملف.</numerusform>
            <numerusform>استبعدتَ بنفسك %n ملف.</numerusform>
            <numerusform>استبعدتَ بنفسك %n ملف.</numerusform>
            <numerusform>استبعدتَ بنفسك %n ملف.</numerusform>
            <numerusform>استبعدتَ بنفسك %n ملف.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>/undo cannot be combined with /dryrun: an undo cannot be tried out.</source>
        <translation>لا يمكن جمع /undo مع /dryrun: لا يمكن تجربة التراجع.</translation>
    </message>
    <message>
        <source>/undo takes no files or folders: it reverts the last batch from its undo log.</source>
        <translation>لا يأخذ /undo ملفات ولا مجلدات: إنه يعكس آخر دفعة من سجل التراجع.</translation>
    </message>
    <message>
        <source>/descending needs /sort=name, date or size.</source>
        <translation>يحتاج /descending إلى /sort=name أو date أو size.</translation>
    </message>
    <message>
        <source>/undo-history only lists the batches that can be undone: give it nothing else.</source>
        <translation>لا يسرد /undo-history إلا الدفعات التي يمكن التراجع عنها: لا تعطه شيئًا آخر.</translation>
    </message>
    <message>
        <source>No files or folders given.</source>
        <translation>لم تُعطَ ملفات ولا مجلدات.</translation>
    </message>
    <message>
        <source>File or folder not found: %1</source>
        <translation>لم يُعثر على الملف أو المجلد: %1</translation>
    </message>
    <message>
        <source>These files or folders could not be read, so their files were left out:
%1</source>
        <translation>تعذّرت قراءة هذه الملفات أو المجلدات، فاستُبعدت ملفاتها:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n new name(s) have _ in place of %1: the target drive refuses these characters.</source>
        <translation>
            <numerusform>%n اسم جديد فيه _ بدل %1: محرك الوجهة يرفض هذه المحارف.</numerusform>
            <numerusform>%n اسم جديد فيه _ بدل %1: محرك الوجهة يرفض هذه المحارف.</numerusform>
            <numerusform>%n اسمان جديدان فيهما _ بدل %1: محرك الوجهة يرفض هذه المحارف.</numerusform>
            <numerusform>%n أسماء جديدة فيها _ بدل %1: محرك الوجهة يرفض هذه المحارف.</numerusform>
            <numerusform>%n اسمًا جديدًا فيها _ بدل %1: محرك الوجهة يرفض هذه المحارف.</numerusform>
            <numerusform>%n اسم جديد فيها _ بدل %1: محرك الوجهة يرفض هذه المحارف.</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder not found:
%1</source>
        <translation>لم يُعثر على الملف أو المجلد:
%1</translation>
    </message>
    <message>
        <source>/onError takes stop or skip, not &quot;%1&quot;.</source>
        <translation>يأخذ /onError القيمة stop أو skip، لا «%1».</translation>
    </message>
    <message>
        <source>--%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>يأخذ --%1 عددًا صحيحًا، لا «%2».</translation>
    </message>
    <message>
        <source>--%1 takes true or false, not &quot;%2&quot;.</source>
        <translation>يأخذ --%1 القيمة true أو false، لا «%2».</translation>
    </message>
    <message>
        <source>--%1 takes %2 (or 0 to %3), not &quot;%4&quot;.</source>
        <translation>يأخذ --%1 %2 (أو من 0 إلى %3)، لا «%4».</translation>
    </message>
    <message>
        <source>run one batch from the command line</source>
        <translation>شغّل دفعة واحدة من سطر الأوامر</translation>
    </message>
    <message>
        <source>no window and no message boxes; messages are printed
(information to stdout, warnings and errors to stderr)</source>
        <translation>دون نافذة ودون مربعات رسائل؛ تُطبع الرسائل
(المعلومات إلى stdout، والتحذيرات والأخطاء إلى stderr)</translation>
    </message>
    <message>
        <source>build the preview only; touch no file. With /quiet the
preview is printed: original path, TAB, new name, one
line per file (TAB, CR, LF and \ written as \t \r \n \\)</source>
        <translation>أنشئ المعاينة فقط؛ لا تلمس أي ملف. مع /quiet تُطبع
المعاينة: المسار الأصلي، TAB، الاسم الجديد، سطر لكل ملف
(تُكتب TAB وCR وLF و\ على شكل \t \r \n \\)</translation>
    </message>
    <message>
        <source>find and replace with regular expressions</source>
        <translation>بحث واستبدال بالتعابير النمطية</translation>
    </message>
    <message>
        <source>revert the last batch from its undo log instead; a file
now standing at an old name is never replaced: that file
stays at its new name and its line stays in the log</source>
        <translation>بدلًا من ذلك اعكس آخر دفعة من سجل التراجع؛ الملف الذي يشغل
الآن اسمًا قديمًا لا يُستبدل أبدًا: يبقى بالاسم الجديد
ويبقى سطره في السجل</translation>
    </message>
    <message>
        <source>list the batches that can still be undone, newest first
(the last 20; older ones are reverted from the window)</source>
        <translation>اسرد الدفعات التي لا يزال التراجع عنها ممكنًا، الأحدث أولًا
(آخر 20؛ الأقدم يُتراجع عنها من النافذة)</translation>
    </message>
    <message>
        <source>with /sort: the other way round</source>
        <translation>مع /sort: بالترتيب المعكوس</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>اعرض هذا النص</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>name pattern, e.g. {counter}_{name} or {taken:yyyymmdd_hhnnss};
the keywords are listed in the window&apos;s pattern help (the
&quot;?&quot; button beside the pattern)</source>
        <translation>نمط الاسم، مثل {counter}_{name} أو {taken:yyyymmdd_hhnnss}؛
الكلمات المفتاحية مسرودة في مساعدة النمط في النافذة
(الزر «?» بجانب النمط)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>first counter value</source>
        <translation>القيمة الأولى للعداد</translation>
    </message>
    <message>
        <source>counter digits (1 to 10)</source>
        <translation>خانات العداد (من 1 إلى 10)</translation>
    </message>
    <message>
        <source>lower|upper|title|sentence</source>
        <translation>lower|upper|title|sentence</translation>
    </message>
    <message>
        <source>case of the new names, in every alphabet: title makes
each word&apos;s first letter upper case, sentence only the
name&apos;s first letter (other: unchanged)</source>
        <translation>حالة أحرف الأسماء الجديدة، في كل أبجدية: title يجعل
الحرف الأول من كل كلمة كبيرًا، وsentence الحرف الأول
من الاسم فقط (غير ذلك: دون تغيير)</translation>
    </message>
    <message>
        <source>text to find in the new names</source>
        <translation>نص يُبحث عنه في الأسماء الجديدة</translation>
    </message>
    <message>
        <source>its replacement</source>
        <translation>بديله</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>امتداد</translation>
    </message>
    <message>
        <source>new extension (empty: keep the extension)</source>
        <translation>الامتداد الجديد (فارغ: أبقِ الامتداد)</translation>
    </message>
    <message>
        <source>skip|overwrite|number</source>
        <translation>skip|overwrite|number</translation>
    </message>
    <message>
        <source>when the target exists (default: number)</source>
        <translation>عندما يكون الهدف موجودًا (الافتراضي: number)</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>load a preset first; absent options then keep its values</source>
        <translation>حمّل إعدادًا مسبقًا أولًا؛ الخيارات الغائبة تحتفظ عندئذ بقيمه</translation>
    </message>
    <message>
        <source>stop|skip</source>
        <translation>stop|skip</translation>
    </message>
    <message>
        <source>when a file cannot be renamed: stop there (default),
or skip it, go on, and list the failures at the end</source>
        <translation>عندما تتعذر إعادة تسمية ملف: توقف عنده (الافتراضي)،
أو تخطَّه وتابع، واسرد الإخفاقات في النهاية</translation>
    </message>
    <message>
        <source>PATTERNS</source>
        <translation>أنماط</translation>
    </message>
    <message>
        <source>take only the files of folders that fit one of the
patterns, e.g. &quot;*.jpg;*.png&quot; (* any text, ? one
character, case ignored)</source>
        <translation>خذ فقط ملفات المجلدات التي تطابق أحد الأنماط،
مثل &quot;*.jpg;*.png&quot; (* أي نص، ? محرف واحد،
دون اعتبار لحالة الأحرف)</translation>
    </message>
    <message>
        <source>rename the folders given themselves, not their files
(with --includeSubfolders=true every folder below them
too; the deepest are renamed first). Folders are renamed
in place only: copy and move refuse them.</source>
        <translation>أعد تسمية المجلدات المعطاة نفسها، لا ملفاتها
(ومع --includeSubfolders=true كل مجلد تحتها أيضًا؛
الأعمق أولًا). لا تُعاد تسمية المجلدات إلا في مكانها:
النسخ والنقل يرفضانها.</translation>
    </message>
    <message>
        <source>The switch /%1 takes no value.</source>
        <translation>المفتاح /%1 لا يأخذ قيمة.</translation>
    </message>
    <message>
        <source>The option /%1 needs a value: /%1=VALUE.</source>
        <translation>الخيار /%1 يحتاج إلى قيمة: /%1=قيمة.</translation>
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
        <translation>الاستخدام: morvane [ملف|مجلد...]
         morvane /cli [/quiet] [خيارات] ملف|مجلد...
         morvane /cli [/quiet] /undo
         morvane /cli [/quiet] /undo-history

يعيد تسمية الملفات في دفعة. دون /cli تُفتح النافذة بالملفات والمجلدات
المعطاة. مع /cli تعمل دفعة واحدة دون أسئلة: تُطبق الخيارات، وتُنشأ
المعاينة، وتُطبق الأسماء الجديدة.
</translation>
    </message>
    <message>
        <source>Switches:</source>
        <translation>المفاتيح:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Folders as items:</source>
        <translation>المجلدات كعناصر:</translation>
    </message>
    <message>
        <source>Preset keys, applied after /preset= and before the options above:</source>
        <translation>مفاتيح الإعداد المسبق، تُطبق بعد /preset= وقبل الخيارات أعلاه:</translation>
    </message>
    <message>
        <source>The preset keys %1 are the options of the same name above.
</source>
        <translation>مفاتيح الإعداد المسبق %1 هي الخيارات التي تحمل الاسم نفسه أعلاه.
</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>خطأ: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>تحذير: </translation>
    </message>
    <message>
        <source>Try &apos;morvane --help&apos; for more information.
</source>
        <translation>جرّب &apos;morvane --help&apos; لمزيد من المعلومات.
</translation>
    </message>
    <message>
        <source>/quiet runs a batch only together with /cli.</source>
        <translation>لا يشغّل /quiet دفعة إلا مع /cli.</translation>
    </message>
    <message>
        <source>Error: cannot write to standard output.
</source>
        <translation>خطأ: تعذّرت الكتابة إلى الخرج القياسي.
</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n ملف كان في القائمة لم يُضف مرة أخرى.</numerusform>
            <numerusform>%n ملف كان في القائمة لم يُضف مرة أخرى.</numerusform>
            <numerusform>%n ملفان كانا في القائمة لم يُضافا مرة أخرى.</numerusform>
            <numerusform>%n ملفات كانت في القائمة لم تُضف مرة أخرى.</numerusform>
            <numerusform>%n ملفًا كانت في القائمة لم تُضف مرة أخرى.</numerusform>
            <numerusform>%n ملف كانت في القائمة لم تُضف مرة أخرى.</numerusform>
        </translation>
    </message>
    <message>
        <source>These were left out because they are not regular files (a broken link, a FIFO):
%1</source>
        <translation>استُبعدت لأنها ليست ملفات عادية (رابط مكسور، FIFO):
%1</translation>
    </message>
    <message>
        <source>Unknown option --%1</source>
        <translation>خيار غير معروف --%1</translation>
    </message>
    <message>
        <source>Unknown sort key &quot;%1&quot;: use /sort=name, date, size, taken or none.</source>
        <translation>مفتاح ترتيب غير معروف &quot;%1&quot;: استخدم /sort=name أو date أو size أو taken أو none.</translation>
    </message>
    <message>
        <source>--%1 takes [+|-][D ]HH:MM[:SS], e.g. +01:30 or &quot;-1 00:00&quot;, not &quot;%2&quot;.</source>
        <translation>يقبل --%1 الصيغة [+|-][D ]HH:MM[:SS]، مثل +01:30 أو &quot;-1 00:00&quot;، لا &quot;%2&quot;.</translation>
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
        <translation>ترتيب الملفات قبل ترقيمها:
name كما تسرد مديرات الملفات الأسماء (دون اعتبار لحالة
الأحرف، والأرقام بقيمتها)، date آخر كتابة، size بالبايت،
taken تاريخ التقاط الصورة أو الفيديو (الملفات التي بلا تاريخ
في الآخر، بوقت --takenFallback إن ضُبط)؛ وعند التساوي بالاسم.
none (الافتراضي) يبقي الترتيب المعطى، وملفات كل مجلد بترتيب الاسم</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) are not valid UTF-8 and show their bytes as \xE9; --fromEncoding=cp1252 (or latin1, cp437, cp850, shift_jis, gbk, big5, koi8-r) reads them as text.</source>
        <translation>
            <numerusform>أسماء ليست UTF-8 صالحًا: %n؛ تظهر بايتاتها بالشكل \xE9. الخيار --fromEncoding=cp1252 (أو latin1 أو cp437 أو cp850 أو shift_jis أو gbk أو big5 أو koi8-r) يقرؤها نصًا.</numerusform>
            <numerusform>أسماء ليست UTF-8 صالحًا: %n؛ تظهر بايتاتها بالشكل \xE9. الخيار --fromEncoding=cp1252 (أو latin1 أو cp437 أو cp850 أو shift_jis أو gbk أو big5 أو koi8-r) يقرؤها نصًا.</numerusform>
            <numerusform>أسماء ليست UTF-8 صالحًا: %n؛ تظهر بايتاتها بالشكل \xE9. الخيار --fromEncoding=cp1252 (أو latin1 أو cp437 أو cp850 أو shift_jis أو gbk أو big5 أو koi8-r) يقرؤها نصًا.</numerusform>
            <numerusform>أسماء ليست UTF-8 صالحًا: %n؛ تظهر بايتاتها بالشكل \xE9. الخيار --fromEncoding=cp1252 (أو latin1 أو cp437 أو cp850 أو shift_jis أو gbk أو big5 أو koi8-r) يقرؤها نصًا.</numerusform>
            <numerusform>أسماء ليست UTF-8 صالحًا: %n؛ تظهر بايتاتها بالشكل \xE9. الخيار --fromEncoding=cp1252 (أو latin1 أو cp437 أو cp850 أو shift_jis أو gbk أو big5 أو koi8-r) يقرؤها نصًا.</numerusform>
            <numerusform>أسماء ليست UTF-8 صالحًا: %n؛ تظهر بايتاتها بالشكل \xE9. الخيار --fromEncoding=cp1252 (أو latin1 أو cp437 أو cp850 أو shift_jis أو gbk أو big5 أو koi8-r) يقرؤها نصًا.</numerusform>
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
يمكن أيضًا كتابة كل مفتاح وخيار بالشكل --name أو --name=value، بأي حالة
أحرف. الوسائط الأخرى ملفات (تُضاف) ومجلدات (تُضاف ملفاتها؛ مع المجلدات
الفرعية إن قال الإعداد المسبق ذلك). المسار الذي يشبه اسمه خيارًا، مثل
/pattern=x، يمكن كتابته /./pattern=x، وكل وسيط بعد -- مسار. مجلد الوجهة
مسار كامل أو يبدأ بـ ~/ لمجلد المنزل.

تُعاد تسمية الروابط الرمزية وتُنقل كروابط. «النسخ إلى مجلد» ينسخ الملف
الذي يشير إليه الرابط، كما يفعل cp. تعمل دفعة واحدة أو تراجع واحد في كل مرة.

تحتفظ الأسماء الجديدة بـ : ? * &lt; &gt; | &quot; \ حيث يقبلها نظام ملفات الوجهة
(ext4، btrfs، XFS، tmpfs)؛ وعلى FAT وexFAT وNTFS ومشاركات SMB تصبح _
(مع تنبيه قبل نقل أي شيء)، والخيار --windowsSafe=true يستبدلها في كل مكان.
أما / ومحارف التحكم فتصبح _ دائمًا.
--transliterate=true يكتب كل اسم بأحرف لاتينية بسيطة؛
--normalize=nfc|nfd يحفظ علامات التشكيل مركّبة أو مفككة (none: كما في
كل اسم)؛ والبحث والاستبدال يطابقان الشكلين بالمثل.
--counterPerFolder=true يبدأ {counter} من جديد في كل مجلد.
الأسماء التي ليست UTF-8 تظهر بايتاتها الغريبة بالشكل \xE9 وتبقى كما هي
ما لم تُعَد تسميتها؛ --fromEncoding=cp1252|latin1|cp437|cp850|
shift_jis|gbk|big5|koi8-r يقرؤها نصًا: يصبح caf\xE9.txt هو café.txt.

حالة الخروج: 0 تم كل شيء، 1 رُفض شيء أو استُبعد أو تُراجع عنه، 2 خطأ في الاستخدام.
</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Ready: %1 become _ here (the drive refuses them)</source>
        <translation>جاهز: %1 تصبح _ هنا (المحرك يرفضها)</translation>
    </message>
    <message>
        <source>Error in regular expression at offset %1: %2</source>
        <translation>خطأ في التعبير النمطي عند الموضع %1: %2</translation>
    </message>
    <message>
        <source>Photo metadata, audio tags and picture sizes cannot be read: the module morvane-metadata.so could not be loaded (%1)</source>
        <translation>تتعذر قراءة بيانات الصور الوصفية ووسوم الصوت وأبعاد الصور: تعذّر تحميل الوحدة morvane-metadata.so (%1)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>تعذّر فتح الملف «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>تعذّرت قراءة الملف «%1». %2</translation>
    </message>
    <message>
        <source>No mapping for the Unicode character exists in the target multi-byte code page</source>
        <translation>لا يوجد تعيين لمحرف يونيكود في صفحة الترميز متعددة البايتات الهدف</translation>
    </message>
    <message>
        <source>Invalid characters in path</source>
        <translation>محارف غير صالحة في المسار</translation>
    </message>
    <message>
        <source>No files loaded. Add files first.</source>
        <translation>لم تُحمّل ملفات. أضف ملفات أولًا.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be named exactly: its name is not valid UTF-8 text</source>
        <translation>لا يمكن تسمية «%1» بدقة: اسمه ليس نص UTF-8 صالحًا</translation>
    </message>
    <message>
        <source>%1 is not a keyword: it stays as typed</source>
        <translation>%1 ليست كلمة مفتاحية: تبقى كما كُتبت</translation>
    </message>
    <message>
        <source>%1 has no closing brace: it stays as typed</source>
        <translation>ليس لـ %1 قوس إغلاق: تبقى كما كُتبت</translation>
    </message>
    <message>
        <source>The counter reaches %1 at row %2, more than its %3 digit(s): set the digits to %4 to keep the names in order</source>
        <translation>يبلغ العداد %1 عند الصف %2، أكثر من خاناته الـ %3: اضبط الخانات على %4 لتبقى الأسماء مرتبة</translation>
    </message>
    <message>
        <source>No date taken: the modified time is used</source>
        <translation>لا تاريخ التقاط: يُستخدم وقت التعديل</translation>
    </message>
    <message>
        <source>No date taken: the creation time is used</source>
        <translation>لا تاريخ التقاط: يُستخدم وقت الإنشاء</translation>
    </message>
    <message>
        <source>Not UTF-8</source>
        <translation>ليس UTF-8</translation>
    </message>
</context>
<context>
    <name>PatternHelp</name>
    <message>
        <source>{name:1:8} - substring of the original name</source>
        <translation>{name:1:8} - جزء من الاسم الأصلي</translation>
    </message>
    <message>
        <source>{imgw}/{imgh} - image width/height when available</source>
        <translation>{imgw}/{imgh} - عرض/ارتفاع الصورة عند توفرهما</translation>
    </message>
    <message>
        <source>{taken} - date taken, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} formatted</source>
        <translation>{taken} - تاريخ الالتقاط، yyyymmdd؛ {taken:yyyy-MM-dd_hh-nn-ss.zzz} منسّقًا</translation>
    </message>
    <message>
        <source>{camera} - make and model; {make}, {model}, {lens}, {iso}</source>
        <translation>{camera} - الصانع والطراز؛ {make}، {model}، {lens}، {iso}</translation>
    </message>
    <message>
        <source>{exif:Exif.Photo.FNumber} - any Exif, IPTC or XMP key</source>
        <translation>{exif:Exif.Photo.FNumber} - أي مفتاح Exif أو IPTC أو XMP</translation>
    </message>
    <message>
        <source>{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}</source>
        <translation>{artist}، {album}، {albumartist}، {title}، {track}، {disc}، {year}، {genre}</translation>
    </message>
    <message>
        <source>{name} - file name after string replacement</source>
        <translation>{name} - اسم الملف بعد استبدال النص</translation>
    </message>
    <message>
        <source>{list} - imported name list entry</source>
        <translation>{list} - عنصر من قائمة الأسماء المستوردة</translation>
    </message>
    <message>
        <source>{ext} - original file extension without dot</source>
        <translation>{ext} - امتداد الملف الأصلي دون نقطة</translation>
    </message>
    <message>
        <source>{counter} - auto-increment number</source>
        <translation>{counter} - رقم يزداد تلقائيًا</translation>
    </message>
    <message>
        <source>{date} - current date</source>
        <translation>{date} - التاريخ الحالي</translation>
    </message>
    <message>
        <source>{time} - current time</source>
        <translation>{time} - الوقت الحالي</translation>
    </message>
    <message>
        <source>{created} - file creation date</source>
        <translation>{created} - تاريخ إنشاء الملف</translation>
    </message>
    <message>
        <source>{modified} - file modification date</source>
        <translation>{modified} - تاريخ تعديل الملف</translation>
    </message>
    <message>
        <source>{parent}/{folder} - parent folder name</source>
        <translation>{parent}/{folder} - اسم المجلد الأب</translation>
    </message>
    <message>
        <source>{size} - file size in bytes</source>
        <translation>{size} - حجم الملف بالبايت</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>The file &quot;%1&quot; is not UTF-8 text</source>
        <translation>الملف «%1» ليس نص UTF-8</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>تعذّر فتح الملف «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>تعذّرت قراءة الملف «%1». %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a preset</source>
        <translation>الملف «%1» أكبر من أن يكون إعدادًا مسبقًا</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>تعذّر إنشاء الملف «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>تعذّرت الكتابة في الملف «%1». %2</translation>
    </message>
</context>
<context>
    <name>PreviewStatus</name>
    <message>
        <source>Preview out of date: press Preview (F5), or Rename to rebuild it and confirm</source>
        <translation>المعاينة قديمة: اضغط «عاين النتيجة» (F5)، أو «أعد تسمية الملفات» لإعادة بنائها والتأكيد</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>This version of the software is out of date. You must download the current version %1 to continue using the software.</source>
        <translation>هذا الإصدار من البرنامج قديم. يجب أن تنزّل الإصدار الحالي %1 لمواصلة استخدام البرنامج.</translation>
    </message>
    <message>
        <source>The new version %1 is available</source>
        <translation>الإصدار الجديد %1 متاح</translation>
    </message>
    <message>
        <source>What&apos;s new:</source>
        <translation>ما الجديد:</translation>
    </message>
</context>
<context>
    <name>morvane::AppTexts</name>
    <message>
        <source>add files</source>
        <translation>أضف ملفات</translation>
    </message>
    <message>
        <source>add a folder</source>
        <translation>أضف مجلدًا</translation>
    </message>
    <message>
        <source>preview the new names</source>
        <translation>عاين الأسماء الجديدة</translation>
    </message>
    <message>
        <source>rename the files</source>
        <translation>أعد تسمية الملفات</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <translation>تراجع عن آخر إعادة تسمية</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>هذه المساعدة</translation>
    </message>
    <message>
        <source>remove the selected files from the list</source>
        <translation>أزل الملفات المحددة من القائمة</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>اختصارات لوحة المفاتيح:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>الموقع: %1</translation>
    </message>
    <message>
        <source>This software is protected by copyright law and international treaties. </source>
        <translation>هذا البرنامج محمي بموجب قانون حقوق النشر والمعاهدات الدولية. </translation>
    </message>
    <message>
        <source>Unauthorised reproduction or distribution of this program, or any portion of it, </source>
        <translation>إن نسخ هذا البرنامج أو توزيعه أو أي جزء منه دون إذن </translation>
    </message>
    <message>
        <source>may result in severe civil and criminal penalties, and will be prosecuted </source>
        <translation>قد يؤدي إلى عقوبات مدنية وجنائية شديدة، وستتم الملاحقة القضائية </translation>
    </message>
    <message>
        <source>to the maximum extent possible under the law.</source>
        <translation>إلى أقصى حد يسمح به القانون.</translation>
    </message>
    <message>
        <source>Copyright (c) %1 Quenzel. All rights reserved.</source>
        <translation>Copyright (c) %1 Quenzel. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>Pattern defines how the new file name will be built.</source>
        <translation>يحدد النمط كيف يُبنى اسم الملف الجديد.</translation>
    </message>
    <message>
        <source>You can combine plain text with keywords in braces.</source>
        <translation>يمكنك الجمع بين النص العادي والكلمات المفتاحية بين أقواس معقوصة.</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>أمثلة:</translation>
    </message>
    <message>
        <source>Supported keywords:</source>
        <translation>الكلمات المفتاحية المدعومة:</translation>
    </message>
    <message>
        <source>Formatting examples:</source>
        <translation>أمثلة التنسيق:</translation>
    </message>
    <message>
        <source>Photo metadata (JPEG, TIFF, PNG, raw; empty when absent):</source>
        <translation>بيانات الصور الوصفية (JPEG، TIFF، PNG، raw؛ فارغة عند غيابها):</translation>
    </message>
    <message>
        <source>Audio tags (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):</source>
        <translation>وسوم الصوت (MP3، FLAC، Ogg، M4A، WMA، WAV، ...):</translation>
    </message>
</context>
<context>
    <name>morvane::CommandBar</name>
    <message>
        <source>Add Files</source>
        <translation>أضف ملفات</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>أضف مجلدًا...</translation>
    </message>
    <message>
        <source>Remove Selected Items</source>
        <translation>أزل العناصر المحددة</translation>
    </message>
    <message>
        <source>Preview Result</source>
        <translation>عاين النتيجة</translation>
    </message>
    <message>
        <source>Rename Files!</source>
        <translation>أعد تسمية الملفات!</translation>
    </message>
    <message>
        <source>Undo Last Rename</source>
        <translation>تراجع عن آخر إعادة تسمية</translation>
    </message>
    <message>
        <source>Undo history...</source>
        <translation>سجل التراجع...</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>احفظ الإعداد المسبق</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>حمّل إعدادًا مسبقًا</translation>
    </message>
    <message>
        <source>Load Name List</source>
        <translation>حمّل قائمة أسماء</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>About Program</source>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>معاينة حية</translation>
    </message>
    <message>
        <source>Live preview: rebuild the preview as rules, files or their order change</source>
        <translation>معاينة حية: أعد بناء المعاينة كلما تغيرت القواعد أو الملفات أو ترتيبها</translation>
    </message>
    <message>
        <source>Show only problems</source>
        <translation>اعرض المشكلات فقط</translation>
    </message>
    <message>
        <source>Show only rows that would not land as previewed</source>
        <translation>اعرض فقط الصفوف التي لن تنتهي كما في المعاينة</translation>
    </message>
    <message>
        <source>Rename folders</source>
        <translation>أعد تسمية المجلدات</translation>
    </message>
    <message>
        <source>Rename folders: added and dropped folders are renamed themselves, not their files (with Include subfolders, every folder below them too)</source>
        <translation>أعد تسمية المجلدات: تُعاد تسمية المجلدات المضافة والمُفلتة نفسها، لا ملفاتها (ومع «ضمّن المجلدات الفرعية» كل مجلد تحتها أيضًا)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>امسح</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>ضمّن المجلدات الفرعية</translation>
    </message>
    <message>
        <source>Folders added or dropped bring the files of their subfolders too</source>
        <translation>المجلدات المضافة أو المُفلتة تجلب ملفات مجلداتها الفرعية أيضًا</translation>
    </message>
    <message>
        <source>Folder mask: *.jpg;*.png</source>
        <translation>قناع المجلد: *.jpg;*.png</translation>
    </message>
    <message>
        <source>Only files of added or dropped folders that fit one of these patterns (separated by &quot;;&quot;, * any text, ? one character, letter case ignored); empty takes every file</source>
        <translation>فقط ملفات المجلدات المضافة أو المُفلتة التي تطابق أحد هذه الأنماط (مفصولة بـ &quot;;&quot;، * أي نص، ? محرف واحد، دون اعتبار لحالة الأحرف)؛ الفارغ يأخذ كل ملف</translation>
    </message>
    <message>
        <source>Folder mask</source>
        <translation>قناع المجلد</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>أوامر أخرى</translation>
    </message>
</context>
<context>
    <name>morvane::Dialogs</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>morvane::FileAdder</name>
    <message>
        <source>Select files to add</source>
        <translation>اختر ملفات لإضافتها</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>اختر مجلدًا</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... و%1 غيرها</translation>
    </message>
    <message>
        <source>These folders could not be read, so their files were not added:

%1</source>
        <translation>تعذّرت قراءة هذه المجلدات، فلم تُضف ملفاتها:

%1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... و%n غيرها</numerusform>
            <numerusform>... و%n غيره</numerusform>
            <numerusform>... و%n غيرهما</numerusform>
            <numerusform>... و%n غيرها</numerusform>
            <numerusform>... و%n غيرها</numerusform>
            <numerusform>... و%n غيرها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file name(s) are not valid UTF-8 and cannot be renamed safely, so they were skipped:

%1</source>
        <translation>
            <numerusform>%n اسم ملف ليس UTF-8 صالحًا ولا يمكن إعادة تسميته بأمان، فتُخطي:

%1</numerusform>
            <numerusform>%n اسم ملف ليس UTF-8 صالحًا ولا يمكن إعادة تسميته بأمان، فتُخطي:

%1</numerusform>
            <numerusform>%n اسما ملفين ليسا UTF-8 صالحًا ولا يمكن إعادة تسميتهما بأمان، فتُخطيا:

%1</numerusform>
            <numerusform>%n أسماء ملفات ليست UTF-8 صالحًا ولا يمكن إعادة تسميتها بأمان، فتُخطيت:

%1</numerusform>
            <numerusform>%n اسمًا لملفات ليست UTF-8 صالحًا ولا يمكن إعادة تسميتها بأمان، فتُخطيت:

%1</numerusform>
            <numerusform>%n اسم ملف ليست UTF-8 صالحًا ولا يمكن إعادة تسميتها بأمان، فتُخطيت:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) already in the list were not added again.</source>
        <translation>
            <numerusform>%n ملف كان في القائمة لم يُضف مرة أخرى.</numerusform>
            <numerusform>%n ملف كان في القائمة لم يُضف مرة أخرى.</numerusform>
            <numerusform>%n ملفان كانا في القائمة لم يُضافا مرة أخرى.</numerusform>
            <numerusform>%n ملفات كانت في القائمة لم تُضف مرة أخرى.</numerusform>
            <numerusform>%n ملفًا كانت في القائمة لم تُضف مرة أخرى.</numerusform>
            <numerusform>%n ملف كانت في القائمة لم تُضف مرة أخرى.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>morvane::FileListModel</name>
    <message>
        <source>Old: %1
New: %2</source>
        <translation>القديم: %1
الجديد: %2</translation>
    </message>
    <message>
        <source>Original Name</source>
        <translation>الاسم الأصلي</translation>
    </message>
    <message>
        <source>New Name (preview)</source>
        <translation>الاسم الجديد (معاينة)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>آخر تعديل</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>نُقل</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>أُعيدت تسميته</translation>
    </message>
    <message>
        <source>Skipped: its name was taken</source>
        <translation>تُخطي: اسمه كان مأخوذًا</translation>
    </message>
    <message>
        <source>Left out: its new name could not be used</source>
        <translation>استُبعد: اسمه الجديد لم يمكن استخدامه</translation>
    </message>
    <message>
        <source>Not renamed: the batch stopped or failed here</source>
        <translation>لم تُعد تسميته: توقفت الدفعة أو فشلت هنا</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>تاريخ الالتقاط</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>معدَّل</translation>
    </message>
</context>
<context>
    <name>morvane::FileListView</name>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>The files to rename with their new names; Delete removes the selected ones</source>
        <translation>الملفات المراد إعادة تسميتها مع أسمائها الجديدة؛ Delete يزيل المحدد منها</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>أزل المحدد</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>امسح القائمة</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>انقل لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>انقل لأسفل</translation>
    </message>
    <message>
        <source>Drop files or folders here, or press Ctrl+O / Ctrl+Shift+O</source>
        <translation>اسحب الملفات أو المجلدات إلى هنا، أو اضغط Ctrl+O / Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>تاريخ الالتقاط</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>استبعد</translation>
    </message>
    <message>
        <source>Take part</source>
        <translation>ضمِّن</translation>
    </message>
    <message>
        <source>Reset name</source>
        <translation>أعد ضبط الاسم</translation>
    </message>
</context>
<context>
    <name>morvane::HelpBrowser</name>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>Pattern and keywords</source>
        <translation>النمط والكلمات المفتاحية</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>سطر الأوامر</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
</context>
<context>
    <name>morvane::HomePageLink</name>
    <message>
        <source>Opens the program&apos;s home page in the web browser</source>
        <translation>يفتح الصفحة الرئيسية للبرنامج في متصفح الويب</translation>
    </message>
</context>
<context>
    <name>morvane::InstallerDownload</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>تعذّر إنشاء الملف «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>تعذّرت الكتابة في الملف «%1». %2</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2 and redirected to %3.</source>
        <translation>ردّ الخادم بـ HTTP %1 %2 وأعاد التوجيه إلى %3.</translation>
    </message>
    <message>
        <source>The server answered HTTP %1 %2.</source>
        <translation>ردّ الخادم بـ HTTP %1 %2.</translation>
    </message>
    <message>
        <source>Cannot find downloaded file.</source>
        <translation>تعذّر العثور على الملف المنزّل.</translation>
    </message>
</context>
<context>
    <name>morvane::MainWindow</name>
    <message>
        <source>An unexpected error stopped the operation</source>
        <translation>أوقف خطأ غير متوقع العملية</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>الملفات: %1</translation>
    </message>
    <message>
        <source>Nothing to rename. Add files and build a preview first.</source>
        <translation>لا شيء لإعادة تسميته. أضف ملفات وأنشئ معاينة أولًا.</translation>
    </message>
    <message>
        <source>No undo log found in AppData.</source>
        <translation>لم يُعثر على سجل تراجع في AppData.</translation>
    </message>
    <message>
        <source>Undo the %1 newest batch(es), newest first?</source>
        <translation>أأتراجع عن أحدث الدفعات (%1)، الأحدث أولًا؟</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>اختر مجلد الوجهة</translation>
    </message>
</context>
<context>
    <name>morvane::NewVersionDialog</name>
    <message>
        <source>Update Now</source>
        <translation>حدّث الآن</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>اخرج</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطَّ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>أجهض</translation>
    </message>
</context>
<context>
    <name>morvane::OperationPanel</name>
    <message>
        <source>Rename in place</source>
        <translation>إعادة التسمية في المكان</translation>
    </message>
    <message>
        <source>Copy to folder</source>
        <translation>انسخ إلى مجلد</translation>
    </message>
    <message>
        <source>MOVE to folder</source>
        <translation>انقل إلى مجلد</translation>
    </message>
    <message>
        <source>Destinati&amp;on:</source>
        <translation>ال&amp;وجهة:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>اختر مجلد الوجهة</translation>
    </message>
    <message>
        <source>Op&amp;eration:</source>
        <translation>ال&amp;عملية:</translation>
    </message>
    <message>
        <source>Copy 1 file</source>
        <translation>نسخ ملف واحد</translation>
    </message>
    <message>
        <source>Copy %1 files</source>
        <translation>نسخ %1 ملفات</translation>
    </message>
    <message>
        <source>Move 1 file</source>
        <translation>نقل ملف واحد</translation>
    </message>
    <message>
        <source>Move %1 files</source>
        <translation>نقل %1 ملفات</translation>
    </message>
    <message>
        <source>Rename 1 file</source>
        <translation>إعادة تسمية ملف واحد</translation>
    </message>
    <message>
        <source>Rename %1 files</source>
        <translation>إعادة تسمية %1 ملفات</translation>
    </message>
</context>
<context>
    <name>morvane::RuleFiles</name>
    <message>
        <source>Preset JSON (*.json)</source>
        <translation>إعداد مسبق JSON (*.json)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv);;All files (*)</source>
        <translation>قائمة أسماء (*.txt *.csv);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Name list (*.txt *.csv)</source>
        <translation>قائمة أسماء (*.txt *.csv)</translation>
    </message>
</context>
<context>
    <name>morvane::RulePanel</name>
    <message>
        <source>&amp;Find in name:</source>
        <translation>&amp;ابحث في الاسم:</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>است&amp;بدل بـ:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Keywords of the pattern</source>
        <translation>الكلمات المفتاحية للنمط</translation>
    </message>
    <message>
        <source>Pattern help</source>
        <translation>مساعدة النمط</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>ال&amp;نمط:</translation>
    </message>
    <message>
        <source>&amp;New extension:</source>
        <translation>الامتداد ال&amp;جديد:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>دون تغيير</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>أحرف صغيرة</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>أحرف كبيرة</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>أول حرف من كل كلمة كبير</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>أول حرف من الجملة كبير</translation>
    </message>
    <message>
        <source>&amp;Case:</source>
        <translation>حالة الأ&amp;حرف:</translation>
    </message>
    <message>
        <source>&amp;Insert text</source>
        <translation>أ&amp;درج نصًا</translation>
    </message>
    <message>
        <source>&amp;at position:</source>
        <translation>عند ال&amp;موضع:</translation>
    </message>
    <message>
        <source>Remove fir&amp;st:</source>
        <translation>احذف من البدا&amp;ية:</translation>
    </message>
    <message>
        <source>Remove &amp;last:</source>
        <translation>احذ&amp;ف من النهاية:</translation>
    </message>
    <message>
        <source>Remove fro&amp;m position</source>
        <translation>احذف من المو&amp;ضع</translation>
    </message>
    <message>
        <source>Remove from</source>
        <translation>احذف من</translation>
    </message>
    <message>
        <source>&amp;until position:</source>
        <translation>إ&amp;لى الموضع:</translation>
    </message>
    <message>
        <source>&amp;Trim from text:</source>
        <translation>اق&amp;طع من النص:</translation>
    </message>
    <message>
        <source>Trim until te&amp;xt:</source>
        <translation>اقطع ح&amp;تى النص:</translation>
    </message>
    <message>
        <source>Collapse &amp;double spaces</source>
        <translation>ادمج المسافات الم&amp;زدوجة</translation>
    </message>
    <message>
        <source>Remove c&amp;haracters:</source>
        <translation>احذف ال&amp;رموز:</translation>
    </message>
    <message>
        <source>Add leading &amp;zeroes to the numbers. Digits count:</source>
        <translation>أضف أصفارًا بادئة إلى الأرقام. عدد ال&amp;خانات:</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Insert a keyword at the cursor</source>
        <translation>إدراج كلمة مفتاحية عند المؤشر</translation>
    </message>
    <message>
        <source>Insert a keyword</source>
        <translation>إدراج كلمة مفتاحية</translation>
    </message>
    <message>
        <source>Name and extension</source>
        <translation>الاسم والامتداد</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>عداد</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>التواريخ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>File and picture size</source>
        <translation>حجم الملف والصورة</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
</context>
<context>
    <name>morvane::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>العداد</translation>
    </message>
    <message>
        <source>If {counter} keyword is used in Pattern, then apply the following rules:</source>
        <translation>إذا استُخدمت الكلمة المفتاحية {counter} في النمط، فطبّق القواعد التالية:</translation>
    </message>
    <message>
        <source>Counter &amp;start:</source>
        <translation>&amp;بداية العداد:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>عدد ال&amp;خانات:</translation>
    </message>
    <message>
        <source>Restart in each f&amp;older</source>
        <translation>ابدأ من جديد في كل م&amp;جلد</translation>
    </message>
    <message>
        <source>The counter starts again at its start value in each folder, in list order</source>
        <translation>يبدأ العداد من جديد بقيمة البداية في كل مجلد، بترتيب القائمة</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>التعارض</translation>
    </message>
    <message>
        <source>If the file name already exists, then apply the following change:</source>
        <translation>إذا كان اسم الملف موجودًا بالفعل، فطبّق التغيير التالي:</translation>
    </message>
    <message>
        <source>&amp;Change:</source>
        <translation>ال&amp;تغيير:</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Use &amp;Regular Expressions</source>
        <translation>استخدم التعابير ال&amp;نمطية</translation>
    </message>
    <message>
        <source>Rename &amp;folders</source>
        <translation>أعد تسمية ال&amp;مجلدات</translation>
    </message>
    <message>
        <source>Added and dropped folders are renamed themselves, not their files</source>
        <translation>تُعاد تسمية المجلدات المضافة والمُفلتة نفسها، لا ملفاتها</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>المحارف</translation>
    </message>
    <message>
        <source>&amp;Latin letters only</source>
        <translation>أحرف &amp;لاتينية فقط</translation>
    </message>
    <message>
        <source>Accents removed and other scripts spelt in Latin letters: Noël becomes Noel</source>
        <translation>تُزال علامات التشكيل وتُكتب الكتابات الأخرى بأحرف لاتينية: Noël تصبح Noel</translation>
    </message>
    <message>
        <source>&amp;Windows-safe names</source>
        <translation>أسماء آمنة لـ &amp;Windows</translation>
    </message>
    <message>
        <source>Replace : ? * &lt; &gt; | &quot; \ by _ everywhere, for a USB stick or a Windows share; on drives that refuse them they are replaced anyway</source>
        <translation>يستبدل : ? * &lt; &gt; | &quot; \ بـ _ في كل مكان، لذاكرة USB أو مشاركة Windows؛ وعلى المحركات التي ترفضها تُستبدل على أي حال</translation>
    </message>
    <message>
        <source>As each name has it</source>
        <translation>كما في كل اسم</translation>
    </message>
    <message>
        <source>Composed (NFC)</source>
        <translation>مركّبة (NFC)</translation>
    </message>
    <message>
        <source>Decomposed (NFD)</source>
        <translation>مفكّكة (NFD)</translation>
    </message>
    <message>
        <source>How accented letters are stored in new names; macOS writes them decomposed</source>
        <translation>كيف تُحفظ الأحرف ذات علامات التشكيل في الأسماء الجديدة؛ macOS يكتبها مفكّكة</translation>
    </message>
    <message>
        <source>&amp;Accents stored:</source>
        <translation>&amp;علامات التشكيل المحفوظة:</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>&amp;Update modified date/time</source>
        <translation>&amp;حدّث تاريخ/وقت التعديل</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>System follows the desktop&apos;s light or dark colours</source>
        <translation>«النظام» يتبع ألوان سطح المكتب الفاتحة أو الداكنة</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>ال&amp;سمة:</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>الإخفاقات</translation>
    </message>
    <message>
        <source>When a file cannot be renamed:</source>
        <translation>عندما تتعذر إعادة تسمية ملف:</translation>
    </message>
    <message>
        <source>Stop (default)</source>
        <translation>توقف (الافتراضي)</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>تخطَّه وتابع</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطَّ</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>اكتب فوقه</translation>
    </message>
    <message>
        <source>Auto-number</source>
        <translation>رقّم تلقائيًا</translation>
    </message>
    <message>
        <source>Include &amp;hidden folders</source>
        <translation>ضمّن المجلدات المخ&amp;فية</translation>
    </message>
    <message>
        <source>With Include subfolders, folders whose name starts with &quot;.&quot; (.git, .cache) are entered too; renaming inside them can break the program that owns them</source>
        <translation>مع «ضمّن المجلدات الفرعية» تُدخل أيضًا المجلدات التي يبدأ اسمها بـ &quot;.&quot; (.git، .cache)؛ قد تؤدي إعادة التسمية داخلها إلى إفساد البرنامج الذي يملكها</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>الصور والفيديو</translation>
    </message>
    <message>
        <source>Show it as a problem</source>
        <translation>اعرضه كمشكلة</translation>
    </message>
    <message>
        <source>Use its modified time</source>
        <translation>استخدم وقت تعديله</translation>
    </message>
    <message>
        <source>Use its creation time</source>
        <translation>استخدم وقت إنشائه</translation>
    </message>
    <message>
        <source>What {taken} gives a file that has no date taken; the Status column says which rows use the file&apos;s time</source>
        <translation>ما يعطيه {taken} لملف بلا تاريخ التقاط؛ يذكر عمود الحالة الصفوف التي تستخدم وقت الملف</translation>
    </message>
    <message>
        <source>Added to every {taken}, for a camera whose clock was wrong: [+|-][D ]HH:MM[:SS], e.g. +01:30 or -1 00:00</source>
        <translation>يُضاف إلى كل {taken}، لكاميرا كانت ساعتها خاطئة: [+|-][D ]HH:MM[:SS]، مثل +01:30 أو -1 00:00</translation>
    </message>
    <message>
        <source>Not a time shift, so none is applied. %1</source>
        <translation>ليست إزاحة وقت، لذا لا تُطبَّق أي إزاحة. %1</translation>
    </message>
    <message>
        <source>When a file has no date taken:</source>
        <translation>عندما لا يكون للملف تاريخ التقاط:</translation>
    </message>
    <message>
        <source>Shift date taken &amp;by:</source>
        <translation>إ&amp;زاحة تاريخ الالتقاط بمقدار:</translation>
    </message>
    <message>
        <source>Rename com&amp;panion files with their file</source>
        <translation>إعادة تسمية الملفات الم&amp;رافقة مع ملفها</translation>
    </message>
    <message>
        <source>Sidecars beside a file with its name (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, IMG_0001.JPG.xmp) get its new name and go where it goes</source>
        <translation>الملفات المرافقة بجانب ملف وتحمل اسمه (.xmp و.aae و.thm و.pp3 و.dop و.on1 و.lrv وIMG_0001.JPG.xmp) تأخذ اسمه الجديد وتذهب حيث يذهب</translation>
    </message>
    <message>
        <source>Leave as they are</source>
        <translation>اتركها كما هي</translation>
    </message>
    <message>
        <source>Windows Western (cp1252)</source>
        <translation>ويندوز الغربية (cp1252)</translation>
    </message>
    <message>
        <source>Latin-1 (ISO 8859-1)</source>
        <translation>اللاتينية-1 (ISO 8859-1)</translation>
    </message>
    <message>
        <source>DOS (cp437)</source>
        <translation>دوس (cp437)</translation>
    </message>
    <message>
        <source>DOS Western (cp850)</source>
        <translation>دوس الغربية (cp850)</translation>
    </message>
    <message>
        <source>Japanese (Shift JIS)</source>
        <translation>اليابانية (Shift JIS)</translation>
    </message>
    <message>
        <source>Chinese simplified (GBK)</source>
        <translation>الصينية المبسطة (GBK)</translation>
    </message>
    <message>
        <source>Chinese traditional (Big5)</source>
        <translation>الصينية التقليدية (Big5)</translation>
    </message>
    <message>
        <source>Russian (KOI8-R)</source>
        <translation>الروسية (KOI8-R)</translation>
    </message>
    <message>
        <source>Names shown with \xE9 come from an old system: read in its encoding, caf\xE9.txt becomes café.txt</source>
        <translation>الأسماء التي تظهر بـ \xE9 جاءت من نظام قديم: عند قراءتها بترميزه يصبح caf\xE9.txt هو café.txt</translation>
    </message>
    <message>
        <source>&amp;Names not in UTF-8:</source>
        <translation>&amp;أسماء ليست UTF-8:</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBar</name>
    <message>
        <source>  Add the files</source>
        <translation>  أضف الملفات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>  Working: %1 of %2</source>
        <translation>  قيد العمل: %1 من %2</translation>
    </message>
</context>
<context>
    <name>morvane::Theme</name>
    <message>
        <source>The visual style &quot;%1&quot; cannot be applied: it is not among the program&apos;s resources. The default look is used.</source>
        <translation>لا يمكن تطبيق النمط المرئي «%1»: ليس ضمن موارد البرنامج. يُستخدم المظهر الافتراضي.</translation>
    </message>
</context>
<context>
    <name>morvane::UndoHistoryDialog</name>
    <message>
        <source>Undo history</source>
        <translation>سجل التراجع</translation>
    </message>
    <message>
        <source>Newest first. Undoing a batch undoes every newer batch first, one after another.</source>
        <translation>الأحدث أولًا. التراجع عن دفعة يتراجع أولًا عن كل دفعة أحدث، واحدة تلو الأخرى.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>المجلدات</translation>
    </message>
    <message>
        <source>Rename in place</source>
        <translation>إعادة التسمية في المكان</translation>
    </message>
    <message>
        <source>Copy or move to folder</source>
        <translation>انسخ أو انقل إلى مجلد</translation>
    </message>
    <message>
        <source>Undo through selected</source>
        <translation>تراجع حتى المحدد</translation>
    </message>
</context>
<context>
    <name>morvane::UpDownButtons</name>
    <message>
        <source>Increase</source>
        <translation>زِد</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>أنقِص</translation>
    </message>
</context>
</TS>
