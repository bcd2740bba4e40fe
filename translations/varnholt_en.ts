<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk">
<context>
    <name>ShellTexts</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Відкрити реплей…</source>
        <translation>Open Replay…</translation>
    </message>
    <message>
        <source>Імпортувати папку…</source>
        <translation>Import Folder…</translation>
    </message>
    <message>
        <source>Експортувати у PDF…</source>
        <translation>Export as PDF…</translation>
    </message>
    <message>
        <source>Попередній перегляд і друк…</source>
        <translation>Print Preview and Print…</translation>
    </message>
    <message>
        <source>Експортувати таблицю в CSV…</source>
        <translation>Export Table as CSV…</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Пошук боїв</source>
        <translation>Find Battles</translation>
    </message>
    <message>
        <source>Видалити вибрані бої</source>
        <translation>Delete Selected Battles</translation>
    </message>
    <message>
        <source>Вигляд</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Скинути розташування</source>
        <translation>Reset Layout</translation>
    </message>
    <message>
        <source>Налаштування</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Параметри</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Довідка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Про програму</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Аналіз реплеїв</source>
        <translation>Replay Analysis</translation>
    </message>
    <message>
        <source>Профіль гравця</source>
        <translation>Player Profile</translation>
    </message>
    <message>
        <source>Додано бій: %1, %2</source>
        <translation>Battle added: %1, %2</translation>
    </message>
    <message>
        <source>Оновлення збережених боїв: %1 з %2</source>
        <translation>Updating stored battles: %1 of %2</translation>
    </message>
    <message>
        <source>Збережені бої оновлено</source>
        <translation>Stored battles updated</translation>
    </message>
    <message>
        <source>Читання шляхів збережених боїв: %1 з %2</source>
        <translation>Reading the paths of stored battles: %1 of %2</translation>
    </message>
    <message>
        <source>Шляхи збережених боїв прочитано</source>
        <translation>Paths of stored battles read</translation>
    </message>
    <message>
        <source>Про застосунок</source>
        <translation>About Varnholt</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Varnholt&lt;/h2&gt;&lt;p&gt;Розроблено для аналізу ігрової поведінки та надання персоналізованих рекомендацій гравцям.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Varnholt&lt;/h2&gt;&lt;p&gt;Made to analyse how players play and to give them personal advice.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Версія: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Version: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Тут ви можете керувати налаштуваннями програми.</source>
        <translation>Here you can manage the program&apos;s settings.</translation>
    </message>
    <message>
        <source>Папка з реплеями гри:</source>
        <translation>The game&apos;s replays folder:</translation>
    </message>
    <message>
        <source>не вибрано</source>
        <translation>not chosen</translation>
    </message>
    <message>
        <source>Вибрати…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Папка з реплеями гри</source>
        <translation>The Game&apos;s Replays Folder</translation>
    </message>
    <message>
        <source>Автоматично додавати нові бої</source>
        <translation>Add new battles automatically</translation>
    </message>
    <message>
        <source>Скинути всі дані</source>
        <translation>Reset All Data</translation>
    </message>
    <message>
        <source>Скидання даних</source>
        <translation>Reset Data</translation>
    </message>
    <message>
        <source>Ви впевнені, що хочете скинути всі дані аналізу?</source>
        <translation>Are you sure you want to reset all analysis data?</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Всі дані успішно скинуто.</source>
        <translation>All data has been reset.</translation>
    </message>
    <message>
        <source>Як у системі</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>Мову буде змінено після перезапуску програми.</source>
        <translation>The language changes when the program is restarted.</translation>
    </message>
</context>
</TS>
