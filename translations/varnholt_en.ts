<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk">
<context>
    <name>AnalysisPageTexts</name>
    <message>
        <source>📁 Вибрати реплей...</source>
        <translation>📁 Choose a replay...</translation>
    </message>
    <message>
        <source>📥 Імпортувати папку…</source>
        <translation>📥 Import a folder…</translation>
    </message>
    <message>
        <source>🗑️ Видалити вибраний</source>
        <translation>🗑️ Delete selected</translation>
    </message>
    <message>
        <source>📤 Експортувати як PDF</source>
        <translation>📤 Export as PDF</translation>
    </message>
    <message>
        <source>&lt;i&gt;Підтримуються файли: &lt;b&gt;.wotreplay&lt;/b&gt;&lt;/i&gt;</source>
        <translation>&lt;i&gt;Supported files: &lt;b&gt;.wotreplay&lt;/b&gt;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>📂 Список реплеїв:</source>
        <translation>📂 Replays:</translation>
    </message>
    <message>
        <source>📊 Результати аналізу:</source>
        <translation>📊 Analysis results:</translation>
    </message>
    <message>
        <source>Виберіть реплей зі списку або завантажте новий, щоб побачити результати аналізу.</source>
        <translation>Choose a replay from the list or open a new one to see its analysis.</translation>
    </message>
    <message>
        <source>Вибрати реплей</source>
        <translation>Choose a replay</translation>
    </message>
    <message>
        <source>Файл вже додано</source>
        <translation>File already added</translation>
    </message>
    <message>
        <source>Цей реплей вже є у списку.</source>
        <translation>This replay is already in the list.</translation>
    </message>
    <message>
        <source>📊 Аналіз файлу...</source>
        <translation>📊 Analysing the file...</translation>
    </message>
    <message>
        <source>✅ Аналіз завершено</source>
        <translation>✅ Analysis complete</translation>
    </message>
    <message>
        <source>Початок аналізу файлу: %1</source>
        <translation>Analysing file: %1</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>❌ Помилка при аналізі файлу.</source>
        <translation>❌ The file could not be analysed.</translation>
    </message>
    <message>
        <source>Бій уже збережено</source>
        <translation>Battle already stored</translation>
    </message>
    <message>
        <source>Цей бій уже є в бібліотеці з іншого файлу реплею; збережено перший файл.</source>
        <translation>This battle is already in the library from another replay file; the first file was kept.</translation>
    </message>
    <message>
        <source>Нічого не вибрано</source>
        <translation>Nothing selected</translation>
    </message>
    <message>
        <source>Оберіть реплей у списку, щоб його видалити.</source>
        <translation>Select a replay in the list to delete it.</translation>
    </message>
    <message>
        <source>Видалити реплей</source>
        <translation>Delete replay</translation>
    </message>
    <message>
        <source>Ви дійсно хочете видалити &quot;%1&quot; з списку?</source>
        <translation>Do you really want to remove &quot;%1&quot; from the list?</translation>
    </message>
    <message>
        <source>Ви дійсно хочете видалити вибрані бої (%1) зі списку?</source>
        <translation>Do you really want to remove the selected battles (%1) from the list?</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Немає звіту</source>
        <translation>No report</translation>
    </message>
    <message>
        <source>Спочатку виконайте аналіз реплею, щоб експортувати звіт у PDF.</source>
        <translation>Analyse a replay first to export its report as PDF.</translation>
    </message>
    <message>
        <source>Спочатку виберіть бій у списку, щоб переглянути його звіт перед друком.</source>
        <translation>Select a battle in the list first to preview its report before printing.</translation>
    </message>
    <message>
        <source>Експорт в PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Експортовано</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>Звіт збережено у PDF: %1</source>
        <translation>Report saved as PDF: %1</translation>
    </message>
    <message>
        <source>Імпортувати папку з реплеями</source>
        <translation>Import a replay folder</translation>
    </message>
    <message>
        <source>Пошук реплеїв…</source>
        <translation>Looking for replays…</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Імпорт завершено</source>
        <translation>Import complete</translation>
    </message>
    <message>
        <source>Імпорт скасовано</source>
        <translation>Import cancelled</translation>
    </message>
    <message>
        <source>Імпортовано: %1
Пропущено (уже збережені): %2
Без результатів бою: %3
З помилками: %4</source>
        <translation>Imported: %1
Skipped (already stored): %2
Without battle results: %3
Failed: %4</translation>
    </message>
    <message>
        <source>Показати у теці</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>Експортувати PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Тека для звітів PDF</source>
        <translation>Folder for PDF reports</translation>
    </message>
    <message>
        <source>Звіти збережено у PDF (%1) у теці: %2</source>
        <translation>Reports saved as PDF (%1) in the folder: %2</translation>
    </message>
    <message>
        <source>Експортувати CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Бібліотека боїв порожня. Відкрийте реплей (Ctrl+O), імпортуйте папку (Ctrl+Shift+O) або перетягніть файли у вікно.</source>
        <translation>The battle library is empty. Open a replay (Ctrl+O), import a folder (Ctrl+Shift+O) or drag files into the window.</translation>
    </message>
    <message>
        <source>Бібліотека боїв порожня. Шукаю реплеї в папці гри…</source>
        <translation>The battle library is empty. Looking for replays in the game&apos;s folder…</translation>
    </message>
    <message>
        <source>Бібліотека боїв порожня. У папці гри %1 є реплеїв: %2.</source>
        <translation>The battle library is empty. Replays in the game&apos;s folder %1: %2.</translation>
    </message>
    <message>
        <source>📥 Імпортувати всі (%1)</source>
        <translation>📥 Import all (%1)</translation>
    </message>
    <message>
        <source>Експорт таблиці в CSV</source>
        <translation>Export the table to CSV</translation>
    </message>
    <message>
        <source>Таблицю збережено у CSV: %1</source>
        <translation>Table saved as CSV: %1</translation>
    </message>
    <message>
        <source>Не вдалося зберегти таблицю у CSV: %1</source>
        <translation>Could not save the table as CSV: %1</translation>
    </message>
    <message numerus="yes">
        <source>Імпорт: %1 з %Ln файлів, залишилось ≈ %2:%3</source>
        <translation>
            <numerusform>Importing: %1 of %Ln file, ≈ %2:%3 left</numerusform>
            <numerusform>Importing: %1 of %Ln files, ≈ %2:%3 left</numerusform>
        </translation>
    </message>
    <message>
        <source>Не вдалося зберегти результати аналізу: %1.</source>
        <translation>Could not store the analysis results: %1.</translation>
    </message>
    <message>
        <source>Очищення бібліотеки</source>
        <translation>Clear the library</translation>
    </message>
    <message numerus="yes">
        <source>З бібліотеки буде видалено %Ln боїв разом з їхнім аналізом; цього не можна скасувати. Файли реплеїв залишаться на диску. Очистити бібліотеку?</source>
        <translation>
            <numerusform>%Ln battle will be removed from the library with its analysis; this cannot be undone. The replay files stay on the disk. Clear the library?</numerusform>
            <numerusform>%Ln battles will be removed from the library with their analysis; this cannot be undone. The replay files stay on the disk. Clear the library?</numerusform>
        </translation>
    </message>
    <message>
        <source>Бібліотеку боїв очищено.</source>
        <translation>The battle library has been cleared.</translation>
    </message>
    <message>
        <source>Не вдалося видалити бої зі сховища: %1.</source>
        <translation>Could not remove the battles from the store: %1.</translation>
    </message>
</context>
<context>
    <name>AverageComparison</name>
    <message>
        <source>Порівняння з середнім гравцем</source>
        <translation>Compared with the Average Player</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;%1&apos;&gt;Для цієї машини немає власних очікуваних значень: взято середні для її рівня й класу.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;%1&apos;&gt;This vehicle has no expected values of its own: the averages of its tier and class are used.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Показник</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>У бою</source>
        <translation>This battle</translation>
    </message>
    <message>
        <source>Середній гравець</source>
        <translation>Average player</translation>
    </message>
    <message>
        <source>Відношення</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Шкода</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Виявлено</source>
        <translation>Spotted</translation>
    </message>
    <message>
        <source>Знищено</source>
        <translation>Destroyed</translation>
    </message>
    <message>
        <source>Захист бази</source>
        <translation>Base defense</translation>
    </message>
    <message>
        <source>WN8 за бій</source>
        <translation>Battle WN8</translation>
    </message>
    <message>
        <source>Рейтинг ефективності (EFF)</source>
        <translation>Efficiency rating (EFF)</translation>
    </message>
</context>
<context>
    <name>BattleTableTexts</name>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Мапа</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Техніка</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Шкода</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Знищено</source>
        <translation>Kills</translation>
    </message>
    <message>
        <source>Допомога</source>
        <translation>Assisted</translation>
    </message>
    <message>
        <source>Базовий досвід</source>
        <translation>Base XP</translation>
    </message>
    <message>
        <source>Досвід за бій без преміум-акаунта, резервів і множника за першу перемогу, як у таблиці команд звіту</source>
        <translation>Base experience for the battle without premium account, reserves or the first-victory multiplier, as in the report&apos;s team table</translation>
    </message>
    <message>
        <source>Оцінка</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Перемога</source>
        <translation>Victory</translation>
    </message>
    <message>
        <source>Поразка</source>
        <translation>Defeat</translation>
    </message>
    <message>
        <source>Нічия</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>⏱ Без результатів</source>
        <translation>⏱ No results</translation>
    </message>
    <message>
        <source>Запис завершився до кінця бою</source>
        <translation>The recording ended before the battle did</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Тривалість</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Тривалість бою (хвилини:секунди), без відліку перед боєм</source>
        <translation>The battle&apos;s length (minutes:seconds), without the countdown before it</translation>
    </message>
    <message>
        <source>WN8 цього бою за очікуваними значеннями машини</source>
        <translation>This battle&apos;s WN8 against the vehicle&apos;s expected values</translation>
    </message>
</context>
<context>
    <name>BattleTimeline</name>
    <message>
        <source>&lt;p style=&apos;%1&apos;&gt;&lt;i&gt;Детальний звіт про постріли не знайдено в цьому реплеї.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;%1&apos;&gt;&lt;i&gt;This replay has no detailed record of shots.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;%1&apos;&gt;&lt;i&gt;У цьому бою не зафіксовано жодної події, що завдала шкоди.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;%1&apos;&gt;&lt;i&gt;No damage was recorded in this battle.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;table class=&apos;timeline-table&apos; width=&apos;100%&apos;&gt;&lt;thead&gt;&lt;tr&gt;&lt;th&gt;Час&lt;/th&gt;&lt;th&gt;Атакуючий&lt;/th&gt;&lt;th&gt;Ціль&lt;/th&gt;&lt;th style=&apos;text-align:right;&apos;&gt;Шкода&lt;/th&gt;&lt;th&gt;Результат&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;&lt;tbody&gt;</source>
        <translation>&lt;table class=&apos;timeline-table&apos; width=&apos;100%&apos;&gt;&lt;thead&gt;&lt;tr&gt;&lt;th&gt;Time&lt;/th&gt;&lt;th&gt;Attacker&lt;/th&gt;&lt;th&gt;Target&lt;/th&gt;&lt;th style=&apos;text-align:right;&apos;&gt;Damage&lt;/th&gt;&lt;th&gt;Result&lt;/th&gt;&lt;/tr&gt;&lt;/thead&gt;&lt;tbody&gt;</translation>
    </message>
    <message>
        <source> &lt;span class=&apos;kill&apos;&gt;ЗНИЩЕНО!&lt;/span&gt;</source>
        <translation> &lt;span class=&apos;kill&apos;&gt;DESTROYED!&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Пробиття</source>
        <translation>Penetration</translation>
    </message>
    <message>
        <source>Рикошет</source>
        <translation>Ricochet</translation>
    </message>
    <message>
        <source>Сплеш</source>
        <translation>Splash</translation>
    </message>
    <message>
        <source>Без шкоди</source>
        <translation>No damage</translation>
    </message>
    <message>
        <source>Влучання</source>
        <translation>Hit</translation>
    </message>
</context>
<context>
    <name>BattleTypeNames</name>
    <message>
        <source>Невідомий тип бою</source>
        <translation>Unknown battle type</translation>
    </message>
    <message>
        <source>Випадковий бій</source>
        <translation>Random Battle</translation>
    </message>
    <message>
        <source>Тренувальний бій</source>
        <translation>Training Battle</translation>
    </message>
    <message>
        <source>Клановий бій</source>
        <translation>Clan Battle</translation>
    </message>
    <message>
        <source>Навчальний бій</source>
        <translation>Tutorial Battle</translation>
    </message>
    <message>
        <source>Командний бій</source>
        <translation>Team Battle</translation>
    </message>
    <message>
        <source>Вилазка</source>
        <translation>Skirmish</translation>
    </message>
    <message>
        <source>Битва за укріплений район</source>
        <translation>Stronghold Battle</translation>
    </message>
    <message>
        <source>Глобальна мапа</source>
        <translation>Global Map</translation>
    </message>
    <message>
        <source>Ранговий бій</source>
        <translation>Ranked Battle</translation>
    </message>
    <message>
        <source>Навчальний табір</source>
        <translation>Boot Camp</translation>
    </message>
    <message>
        <source>Генеральний бій</source>
        <translation>Grand Battle</translation>
    </message>
    <message>
        <source>Лінія фронту</source>
        <translation>Frontline</translation>
    </message>
    <message>
        <source>Інший тип бою (%1)</source>
        <translation>Other battle type (%1)</translation>
    </message>
</context>
<context>
    <name>BehaviorTexts</name>
    <message>
        <source>Погана підтримка команди</source>
        <translation>Poor team support</translation>
    </message>
    <message>
        <source>Низька точність стрільби</source>
        <translation>Low shooting accuracy</translation>
    </message>
    <message>
        <source>Погана ефективність пробиття</source>
        <translation>Poor penetration efficiency</translation>
    </message>
    <message>
        <source>Низька виживаність</source>
        <translation>Low survivability</translation>
    </message>
    <message>
        <source>Практикуйте більш активну гру в наступних боях</source>
        <translation>Practise a more active game in your next battles</translation>
    </message>
    <message>
        <source>Вивчайте тактики використання покриття</source>
        <translation>Study how to use cover</translation>
    </message>
    <message>
        <source>Фокусуйтеся на допомозі команді</source>
        <translation>Focus on helping your team</translation>
    </message>
    <message>
        <source>Високоагресивний стиль гри з активною атакою</source>
        <translation>Highly aggressive play style with active attacking</translation>
    </message>
    <message>
        <source>Збалансований стиль гри</source>
        <translation>Balanced play style</translation>
    </message>
    <message>
        <source>Обережний стиль гри з акцентом на виживання</source>
        <translation>Cautious play style focused on survival</translation>
    </message>
    <message>
        <source>Відмінне використання покриття та броні</source>
        <translation>Excellent use of cover and armour</translation>
    </message>
    <message>
        <source>Ефективна підтримка команди</source>
        <translation>Effective team support</translation>
    </message>
    <message>
        <source>&lt;b&gt;Аналіз стрільби:&lt;/b&gt; Ви добре влучаєте, але часто не пробиваєте. Це може означати стрільбу по занадто броньованих цілях. Спробуйте ретельніше вицілювати вразливі зони (НЛД, люки) або завантажте більше преміум-снарядів для критичних ситуацій.</source>
        <translation>&lt;b&gt;Shooting:&lt;/b&gt; You hit well but often fail to penetrate. You may be shooting at targets with too much armour. Aim more carefully at weak spots (lower front plate, hatches) or load more premium rounds for critical moments.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Аналіз стрільби:&lt;/b&gt; Ваша точність була невисокою. Не забувайте повністю зводитись, особливо на середніх та дальніх дистанціях. Кожен промах — це втрачена шкода та потенційна загроза для вас.</source>
        <translation>&lt;b&gt;Shooting:&lt;/b&gt; Your accuracy was low. Remember to aim fully, especially at medium and long range. Every miss is lost damage and a potential threat to you.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Позитивна відзнака:&lt;/b&gt; Бездоганна реалізація пострілів. Ви чудово знаєте, куди стріляти, щоб завдати шкоди.</source>
        <translation>&lt;b&gt;Well done:&lt;/b&gt; Flawless shot placement. You know exactly where to shoot to deal damage.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Аналіз виживання (Важкий танк):&lt;/b&gt; Броня — ваш головний інструмент, але в цьому бою вона майже не використовувалась. Намагайтеся бути на першій лінії, правильно позиціонувати корпус і приймати удари замість менш броньованих союзників.</source>
        <translation>&lt;b&gt;Survival (Heavy Tank):&lt;/b&gt; Armour is your main tool, but you barely used it in this battle. Try to stay on the front line, angle your hull properly and take hits in place of less armoured allies.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Аналіз ранньої агресії:&lt;/b&gt; Схоже, ви загинули на самому початку бою, проявивши надмірну агресію. Спробуйте на початку грати обережніше, збираючи інформацію про роз&apos;їзд ворога, перш ніж вступати у відкриту конфронтацію.</source>
        <translation>&lt;b&gt;Early aggression:&lt;/b&gt; It looks like you were destroyed at the very start of the battle after pushing too aggressively. Play more carefully early on and find out where the enemy is heading before you commit to an open fight.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Позитивна відзнака:&lt;/b&gt; Майстерне використання броні. Ви поглинули колосальну кількість шкоди, що дозволило вашій команді діяти вільніше.</source>
        <translation>&lt;b&gt;Well done:&lt;/b&gt; Masterful use of armour. You blocked a huge amount of damage, which let your team act more freely.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Аналіз командної гри (Легкий танк):&lt;/b&gt; Ваша основна задача — розвідка. Низькі показники допомоги свідчать про пасивну гру або неправильний вибір позицій. Вивчайте карти, щоб знати безпечні та ефективні маршрути для підсвічування.</source>
        <translation>&lt;b&gt;Teamwork (Light Tank):&lt;/b&gt; Your main job is scouting. Low assisted damage points to passive play or poor choice of positions. Study the maps to learn safe and effective routes for spotting.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Аналіз командної гри (Середній танк):&lt;/b&gt; Не забувайте, що СТ — це універсальні бійці. Окрім нанесення шкоди, важливо допомагати з розвідкою та підтримкою союзників на різних флангах.</source>
        <translation>&lt;b&gt;Teamwork (Medium Tank):&lt;/b&gt; Remember that mediums are all-rounders. Besides dealing damage, it matters to help with spotting and to support allies on different flanks.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Позитивна відзнака:&lt;/b&gt; Чудова командна гра! Ваша розвідка та підтримка принесли величезну користь.</source>
        <translation>&lt;b&gt;Well done:&lt;/b&gt; Great teamwork! Your spotting and support were a huge help.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Стратегічний аналіз:&lt;/b&gt; Ви завдали величезну шкоду, але це не конвертувалося у фраги. Можливо, варто було фокусувати вогонь, щоб швидше виводити з гри ключових супротивників, навіть якщо вони не є найзручнішою ціллю для нанесення шкоди.</source>
        <translation>&lt;b&gt;Strategy:&lt;/b&gt; You dealt a lot of damage, but it did not turn into kills. Focusing fire to take key enemies out of the fight sooner may have paid off, even when they are not the easiest targets to damage.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Позитивна відзнака:&lt;/b&gt; Майстер добивання. Ви ефективно прибирали з гри супротивників з низьким запасом міцності. Виведення &apos;стволів&apos; з бою — це ключовий навик, що веде до перемоги.</source>
        <translation>&lt;b&gt;Well done:&lt;/b&gt; A master finisher. You efficiently took out enemies low on hit points. Removing enemy guns from the fight is a key skill that wins battles.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Шкода вище середньої:&lt;/b&gt; Ви завдали щонайменше в півтора раза більше шкоди, ніж у середньому завдає гравець на цій машині. Запам&apos;ятайте позиції й моменти, що дали таку шкоду.</source>
        <translation>&lt;b&gt;Damage above average:&lt;/b&gt; You dealt at least one and a half times the damage an average player deals in this vehicle. Remember the positions and moments that brought that damage.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Шкода нижче середньої:&lt;/b&gt; Ви завдали менше половини шкоди, яку в середньому завдає гравець на цій машині. Частіше стріляйте з другої лінії й не залишайтеся без цілі: шкода — головний внесок у бій.</source>
        <translation>&lt;b&gt;Damage below average:&lt;/b&gt; You dealt less than half the damage an average player deals in this vehicle. Shoot more often from the second line and do not sit without a target: damage is your main contribution to the battle.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Аналіз позиції (Важкий танк):&lt;/b&gt; Більшу частину бою ви провели у своїй третині карти. Важкий танк тримає напрямок на передовій: виїжджайте разом із союзниками на ключові позиції, щоб ваша броня приймала удари замість менш броньованих машин.</source>
        <translation>&lt;b&gt;Positioning (Heavy Tank):&lt;/b&gt; You spent most of the battle in your own third of the map. A heavy tank holds a flank on the front line: move up to key positions with your allies so that your armour takes hits in place of less armoured vehicles.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Аналіз позиції (Легкий танк):&lt;/b&gt; Ви майже не виїжджали за межі своєї третини карти. Розвідка потребує руху вперед: займайте точки світла ближче до центру карти, щоб першими бачити ворога.</source>
        <translation>&lt;b&gt;Positioning (Light Tank):&lt;/b&gt; You hardly left your own third of the map. Scouting means moving forward: take spotting positions closer to the centre of the map to see the enemy first.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Аналіз ранньої фази:&lt;/b&gt; Ви отримали першу шкоду вже в першу хвилину бою. На початку не виїжджайте на прострілювані ділянки: спершу дізнайтеся, куди роз&apos;їжджається ворог, і займіть безпечну позицію.</source>
        <translation>&lt;b&gt;Early game:&lt;/b&gt; You took your first damage within the first minute of the battle. Early on, stay out of open ground under fire: first find out where the enemy is heading, then take a safe position.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Чудовий бій:&lt;/b&gt; Ви продемонстрували високий клас гри. Проаналізуйте реплей, щоб закріпити успішні дії та повторити їх у майбутньому.</source>
        <translation>&lt;b&gt;Excellent battle:&lt;/b&gt; You showed top-class play. Review the replay to lock in what worked and repeat it in future battles.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Гідний результат:&lt;/b&gt; Ви зробили вагомий внесок у бій. Продовжуйте в тому ж дусі!</source>
        <translation>&lt;b&gt;Solid result:&lt;/b&gt; You made a strong contribution to the battle. Keep it up!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Стандартний бій:&lt;/b&gt; Непоганий результат. Щоб покращити ефективність, спробуйте сфокусуватися на одному з аспектів гри: вибір позиції, реалізація пострілів або читання мінікарти.</source>
        <translation>&lt;b&gt;Average battle:&lt;/b&gt; A decent result. To raise your efficiency, try focusing on one part of your game: choosing positions, shot placement or reading the minimap.</translation>
    </message>
    <message>
        <source>Рекомендації не можуть бути сформовані через помилку в даних реплею.</source>
        <translation>Recommendations could not be made because of an error in the replay&apos;s data.</translation>
    </message>
    <message>
        <source>Мало шкоди як для цієї машини</source>
        <translation>Little damage for this vehicle</translation>
    </message>
    <message>
        <source>Мало знищених ворогів</source>
        <translation>Few enemies destroyed</translation>
    </message>
    <message>
        <source>Мало виявлених ворогів</source>
        <translation>Few enemies spotted</translation>
    </message>
    <message>
        <source>Броня майже не приймала удари</source>
        <translation>The armour took almost no hits</translation>
    </message>
    <message>
        <source>Шкода значно вища за середню на цій машині</source>
        <translation>Damage far above this vehicle&apos;s average</translation>
    </message>
    <message>
        <source>Багато знищених ворогів</source>
        <translation>Many enemies destroyed</translation>
    </message>
    <message>
        <source>Активна розвідка</source>
        <translation>Active scouting</translation>
    </message>
    <message>
        <source>Відмінне використання броні</source>
        <translation>Excellent use of armour</translation>
    </message>
    <message>
        <source>Висока точність стрільби</source>
        <translation>High shooting accuracy</translation>
    </message>
    <message>
        <source>Бездоганне пробиття</source>
        <translation>Flawless penetration</translation>
    </message>
    <message>
        <source>Дожив до кінця бою</source>
        <translation>Survived to the end of the battle</translation>
    </message>
</context>
<context>
    <name>DamageCauseNames</name>
    <message>
        <source>Постріл</source>
        <translation>Shot</translation>
    </message>
    <message>
        <source>Пожежа</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Таран</source>
        <translation>Ramming</translation>
    </message>
    <message>
        <source>Зіткнення</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>Падіння або утоплення</source>
        <translation>Fall or drowning</translation>
    </message>
    <message>
        <source>Інше</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>DamageEventNames</name>
    <message>
        <source>знищено</source>
        <translation>destroyed</translation>
    </message>
    <message>
        <source>пошкоджено двигун</source>
        <translation>engine damaged</translation>
    </message>
    <message>
        <source>пошкоджено боєукладку</source>
        <translation>ammo rack damaged</translation>
    </message>
    <message>
        <source>пошкоджено паливний бак</source>
        <translation>fuel tank damaged</translation>
    </message>
    <message>
        <source>пожежа</source>
        <translation>fire</translation>
    </message>
    <message>
        <source>пошкоджено триплекс</source>
        <translation>vision device damaged</translation>
    </message>
    <message>
        <source>пошкоджено гармату</source>
        <translation>gun damaged</translation>
    </message>
    <message>
        <source>пошкоджено ходову</source>
        <translation>tracks damaged</translation>
    </message>
    <message>
        <source>контужено командира</source>
        <translation>commander injured</translation>
    </message>
    <message>
        <source>контужено навідника</source>
        <translation>gunner injured</translation>
    </message>
    <message>
        <source>контужено водія</source>
        <translation>driver injured</translation>
    </message>
    <message>
        <source>контужено радиста</source>
        <translation>radio operator injured</translation>
    </message>
    <message>
        <source>контужено заряджаючого</source>
        <translation>loader injured</translation>
    </message>
    <message>
        <source>Невідомо</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>DataFileTexts</name>
    <message>
        <source>Власні дані гри не враховано</source>
        <translation>Your own game data files were ignored</translation>
    </message>
    <message>
        <source>Ці файли з папки даних програми не взято: доки їх не виправлено, техніку, мапи й WN8 програма бере з вбудованих даних.</source>
        <translation>These files of the program&apos;s data folder were not taken: until they are fixed, vehicles, maps and WN8 come from the built-in data.</translation>
    </message>
    <message>
        <source>%1: файл не вдалося прочитати.</source>
        <translation>%1: the file could not be read.</translation>
    </message>
    <message>
        <source>%1: файл має %2 МБ, а жодному файлу даних гри не треба більше ніж %3 МБ, тож його не прочитано.</source>
        <translation>%1: the file has %2 MiB, while no game data file needs more than %3 MiB, so it was not read.</translation>
    </message>
    <message>
        <source>%1, рядок 1: заголовок має бути «%2».</source>
        <translation>%1, line 1: the header should be “%2”.</translation>
    </message>
    <message>
        <source>%1, рядок %2: у рядку не стільки полів, скільки стовпців у заголовку, або лапки не на місці.</source>
        <translation>%1, line %2: the line has not as many fields as the header has columns, or a quote is out of place.</translation>
    </message>
    <message>
        <source>%1, рядок %2: у стовпці %3 стоїть «%4», а має бути число від %5 до %6.</source>
        <translation>%1, line %2: column %3 holds “%4”, but should hold a number from %5 to %6.</translation>
    </message>
    <message>
        <source>%1, рядок %2: у стовпці %3 стоїть «%4», чого там бути не може.</source>
        <translation>%1, line %2: column %3 holds “%4”, which it cannot.</translation>
    </message>
</context>
<context>
    <name>EnemyTable</name>
    <message>
        <source>Бій проти кожного ворога</source>
        <translation>Against Each Enemy</translation>
    </message>
    <message>
        <source>Гравець</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Техніка</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Шко­да</source>
        <translation>Dam­age</translation>
    </message>
    <message>
        <source>Попа­дання / Про­биття</source>
        <translation>Hits / Pene­trations</translation>
    </message>
    <message>
        <source>Ви­явлено</source>
        <translation>Spot­ted</translation>
    </message>
    <message>
        <source>Кри­ти</source>
        <translation>Crits</translation>
    </message>
    <message>
        <source>Допо­мога</source>
        <translation>As­sisted</translation>
    </message>
    <message>
        <source>Отри­мано</source>
        <translation>Re­ceived</translation>
    </message>
    <message>
        <source>Зни­щено</source>
        <translation>De­stroyed</translation>
    </message>
    <message>
        <source>Шкода не від пострілів</source>
        <translation>Damage Not from Shots</translation>
    </message>
    <message>
        <source>Причина</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>Завдано</source>
        <translation>Dealt</translation>
    </message>
    <message>
        <source>Отримано</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Невідомий гравець</source>
        <translation>Unknown player</translation>
    </message>
</context>
<context>
    <name>FilterBarTexts</name>
    <message>
        <source>Пошук: гравець, мапа, техніка</source>
        <translation>Search: player, map, vehicle</translation>
    </message>
    <message>
        <source>Усі результати</source>
        <translation>All results</translation>
    </message>
    <message>
        <source>Усі класи</source>
        <translation>All classes</translation>
    </message>
    <message>
        <source>Усі типи</source>
        <translation>All types</translation>
    </message>
    <message>
        <source>Рівні:</source>
        <translation>Tiers:</translation>
    </message>
    <message>
        <source>Період:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>рівні %1–%2</source>
        <translation>tiers %1–%2</translation>
    </message>
    <message>
        <source>Усі</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Сьогодні</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>7 днів</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30 днів</source>
        <translation>30 days</translation>
    </message>
</context>
<context>
    <name>GameplayNames</name>
    <message>
        <source>Режим невідомий</source>
        <translation>Unknown mode</translation>
    </message>
    <message>
        <source>Стандартний бій</source>
        <translation>Standard Battle</translation>
    </message>
    <message>
        <source>Зустрічний бій</source>
        <translation>Encounter Battle</translation>
    </message>
    <message>
        <source>Штурм</source>
        <translation>Assault</translation>
    </message>
    <message>
        <source>Натиск</source>
        <translation>Onslaught</translation>
    </message>
    <message>
        <source>Генеральний бій</source>
        <translation>Grand Battle</translation>
    </message>
    <message>
        <source>Лінія фронту</source>
        <translation>Frontline</translation>
    </message>
    <message>
        <source>Навчальний табір</source>
        <translation>Boot Camp</translation>
    </message>
    <message>
        <source>Тренування на мапах</source>
        <translation>Map Training</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>не вдалося розібрати файл</source>
        <translation>could not read the file</translation>
    </message>
    <message>
        <source>не вдалося зберегти: %1</source>
        <translation>could not be stored: %1</translation>
    </message>
</context>
<context>
    <name>MapNames</name>
    <message>
        <source>name_uk</source>
        <comment>The column of data/maps.csv whose map names this language shows</comment>
        <translation>name</translation>
    </message>
</context>
<context>
    <name>MinimapTexts</name>
    <message>
        <source>Звіт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Повтор бою</source>
        <translation>Battle replay</translation>
    </message>
    <message>
        <source>Відтворити</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Швидкість відтворення</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>Час</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Атакуючий</source>
        <translation>Attacker</translation>
    </message>
    <message>
        <source>Ціль</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Шкода</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>%1 — знищено</source>
        <translation>%1 — destroyed</translation>
    </message>
    <message>
        <source>Час бою від його початку і тривалість бою; відлік до бою від&apos;ємний</source>
        <translation>The battle&apos;s time from its start, and its length; the countdown before the battle is negative</translation>
    </message>
</context>
<context>
    <name>PerformanceGrade</name>
    <message>
        <source>Еталонний</source>
        <translation>Exemplary</translation>
    </message>
    <message>
        <source>Дуже хороший</source>
        <translation>Very Good</translation>
    </message>
    <message>
        <source>Хороший</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Непоганий</source>
        <translation>Decent</translation>
    </message>
    <message>
        <source>Посередній</source>
        <translation>Mediocre</translation>
    </message>
    <message>
        <source>Нижче середнього</source>
        <translation>Below Average</translation>
    </message>
    <message>
        <source>Поганий</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Жахливий</source>
        <translation>Terrible</translation>
    </message>
    <message>
        <source>Неможливо визначити (помилка даних)</source>
        <translation>Cannot be determined (data error)</translation>
    </message>
</context>
<context>
    <name>ProfileInsightTexts</name>
    <message>
        <source>Аналітичні висновки</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Найефективніший клас:&lt;/b&gt; %1 (середня шкода %2).&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Most effective class:&lt;/b&gt; %1 (average damage %2).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Клас для покращення:&lt;/b&gt; %1 (середня шкода %2).&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Class to improve:&lt;/b&gt; %1 (average damage %2).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🏆 &lt;b&gt;Сильна сторона:&lt;/b&gt; Високий відсоток перемог свідчить про розуміння гри.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🏆 &lt;b&gt;Strength:&lt;/b&gt; A high win rate shows a good understanding of the game.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🔍 &lt;b&gt;Зона росту:&lt;/b&gt; Варто проаналізувати причини поразок для покращення результатів.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🔍 &lt;b&gt;Room to grow:&lt;/b&gt; Look into why you lose to improve your results.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;💪 &lt;b&gt;Сильна сторона:&lt;/b&gt; Високий показник виживання говорить про обережну та ефективну гру.&lt;/li&gt;</source>
        <translation>&lt;li&gt;💪 &lt;b&gt;Strength:&lt;/b&gt; A high survival rate shows careful and effective play.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;⭐ &lt;b&gt;Високий рівень:&lt;/b&gt; WN8 рейтинг показує досвідчену гру.&lt;/li&gt;</source>
        <translation>&lt;li&gt;⭐ &lt;b&gt;High level:&lt;/b&gt; Your WN8 rating shows experienced play.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;📈 &lt;b&gt;Потенціал для росту:&lt;/b&gt; Є можливості для значного покращення показників.&lt;/li&gt;</source>
        <translation>&lt;li&gt;📈 &lt;b&gt;Potential:&lt;/b&gt; There is plenty of room to improve your results.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Найкращий рівень:&lt;/b&gt; %1 (середня шкода %2).&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Best tier:&lt;/b&gt; %1 (average damage %2).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Рівень для покращення:&lt;/b&gt; %1 (середня шкода %2).&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Tier to improve:&lt;/b&gt; %1 (average damage %2).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Рекомендації для покращення</source>
        <translation>How to improve</translation>
    </message>
    <message>
        <source>&lt;li&gt;🎯 &lt;b&gt;Покращте точність:&lt;/b&gt; Працюйте над покращенням середньої шкоди за бій.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🎯 &lt;b&gt;Improve your accuracy:&lt;/b&gt; Work on raising your average damage per battle.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🛡️ &lt;b&gt;Більше обережності:&lt;/b&gt; Намагайтеся виживати в більшій кількості боїв.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🛡️ &lt;b&gt;Play more carefully:&lt;/b&gt; Try to survive more of your battles.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🤝 &lt;b&gt;Командна гра:&lt;/b&gt; Більше взаємодії з командою для покращення результатів.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🤝 &lt;b&gt;Teamwork:&lt;/b&gt; Work more with your team to improve your results.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;⚔️ &lt;b&gt;Агресивність:&lt;/b&gt; Більше активності в знищенні ворогів.&lt;/li&gt;</source>
        <translation>&lt;li&gt;⚔️ &lt;b&gt;Aggression:&lt;/b&gt; Be more active in destroying enemies.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;👁️ &lt;b&gt;Розвідка:&lt;/b&gt; Покращте підсвічування ворогів для команди.&lt;/li&gt;</source>
        <translation>&lt;li&gt;👁️ &lt;b&gt;Scouting:&lt;/b&gt; Spot more enemies for your team.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🤝 &lt;b&gt;Підтримка:&lt;/b&gt; Більше уваги приділяйте підтримці союзників.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🤝 &lt;b&gt;Support:&lt;/b&gt; Pay more attention to supporting your allies.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🔧 &lt;b&gt;Практика з %1:&lt;/b&gt; Більше часу приділіть цьому класу техніки.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🔧 &lt;b&gt;Practise with %1:&lt;/b&gt; Spend more time on this vehicle class.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;📈 &lt;b&gt;Покращення на рівні %1:&lt;/b&gt; Працюйте над тактикою для цього рівня техніки.&lt;/li&gt;</source>
        <translation>&lt;li&gt;📈 &lt;b&gt;Improve at tier %1:&lt;/b&gt; Work on your tactics for vehicles of this tier.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🗺️ &lt;b&gt;Сильна карта:&lt;/b&gt; %1 (перемоги: %2%) - використовуйте цю перевагу.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🗺️ &lt;b&gt;Strong map:&lt;/b&gt; %1 (wins: %2%) - make use of this advantage.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🗺️ &lt;b&gt;Карта для покращення:&lt;/b&gt; %1 (перемоги: %2%) - вивчіть тактику для цієї карти.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🗺️ &lt;b&gt;Map to improve:&lt;/b&gt; %1 (wins: %2%) - study the tactics for this map.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;💥 &lt;b&gt;Висока ефективність на карті:&lt;/b&gt; %1 (середня шкода: %2) - розвивайте цю перевагу.&lt;/li&gt;</source>
        <translation>&lt;li&gt;💥 &lt;b&gt;High efficiency on the map:&lt;/b&gt; %1 (average damage: %2) - build on this advantage.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🎯 &lt;b&gt;Покращення на карті:&lt;/b&gt; %1 (середня шкода: %2) - працюйте над позиціонуванням.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🎯 &lt;b&gt;Improve on the map:&lt;/b&gt; %1 (average damage: %2) - work on your positioning.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;📊 &lt;b&gt;Більше даних:&lt;/b&gt; Зіграйте більше боїв для точнішого аналізу.&lt;/li&gt;</source>
        <translation>&lt;li&gt;📊 &lt;b&gt;More data:&lt;/b&gt; Play more battles for a more accurate analysis.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;📈 &lt;b&gt;Позитивний тренд:&lt;/b&gt; Останні 10 боїв показують покращення - продовжуйте в тому ж напрямку!&lt;/li&gt;</source>
        <translation>&lt;li&gt;📈 &lt;b&gt;Positive trend:&lt;/b&gt; Your last 10 battles show improvement - keep it up!&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;⚠️ &lt;b&gt;Негативний тренд:&lt;/b&gt; Останні бої гірші за загальну статистику - перегляньте підхід.&lt;/li&gt;</source>
        <translation>&lt;li&gt;⚠️ &lt;b&gt;Negative trend:&lt;/b&gt; Your recent battles are worse than your overall statistics - rethink your approach.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;💪 &lt;b&gt;Потенціал:&lt;/b&gt; Ваш рекорд шкоди показує можливості для покращення середніх показників.&lt;/li&gt;</source>
        <translation>&lt;li&gt;💪 &lt;b&gt;Potential:&lt;/b&gt; Your damage record shows your averages can go higher.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;⭐ &lt;b&gt;Досвід:&lt;/b&gt; Працюйте над отриманням більшого досвіду за бій.&lt;/li&gt;</source>
        <translation>&lt;li&gt;⭐ &lt;b&gt;Experience:&lt;/b&gt; Work on earning more experience per battle.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;💰 &lt;b&gt;Економіка:&lt;/b&gt; Покращте ефективність гри для отримання більшої кількості кредитів.&lt;/li&gt;</source>
        <translation>&lt;li&gt;💰 &lt;b&gt;Economy:&lt;/b&gt; Play more efficiently to earn more credits.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🚀 &lt;b&gt;Танки 11-го рівня:&lt;/b&gt; Використовуйте модульну систему покращень для максимальної ефективності.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🚀 &lt;b&gt;Tier XI tanks:&lt;/b&gt; Use the modular upgrade system for maximum effectiveness.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;⭐ &lt;b&gt;Статус &apos;Елітний&apos;:&lt;/b&gt; Розблокуйте всі вузли покращень для отримання ексклюзивних елементів зовнішності.&lt;/li&gt;</source>
        <translation>&lt;li&gt;⭐ &lt;b&gt;&apos;Elite&apos; status:&lt;/b&gt; Unlock every upgrade node to earn exclusive customization items.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🎯 &lt;b&gt;Особливі механіки:&lt;/b&gt; Вивчіть унікальні можливості кожного танка 11-го рівня.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🎯 &lt;b&gt;Special mechanics:&lt;/b&gt; Learn what makes each Tier XI tank unique.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🛡️ &lt;b&gt;Taschenratte:&lt;/b&gt; Використовуйте систему додаткового озброєння для контролю позицій.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🛡️ &lt;b&gt;Taschenratte:&lt;/b&gt; Use the secondary armament to hold positions.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🏆 &lt;b&gt;Black Rock:&lt;/b&gt; Нагорода за кампанію - використовуйте її переваги!&lt;/li&gt;</source>
        <translation>&lt;li&gt;🏆 &lt;b&gt;Black Rock:&lt;/b&gt; A campaign reward - make the most of its strengths!&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;⚡ &lt;b&gt;Объект 432У:&lt;/b&gt; Розвивайте мобільність та точність стрільби.&lt;/li&gt;</source>
        <translation>&lt;li&gt;⚡ &lt;b&gt;Object 432U:&lt;/b&gt; Build on its mobility and gun accuracy.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;🎯 &lt;b&gt;Leopard 120:&lt;/b&gt; Покращуйте точність та далекобійність.&lt;/li&gt;</source>
        <translation>&lt;li&gt;🎯 &lt;b&gt;Leopard 120:&lt;/b&gt; Improve your accuracy and engagement range.&lt;/li&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;li&gt;🚀 &lt;b&gt;Танки 11-го рівня:&lt;/b&gt; %Ln боїв, середня шкода %1 - використовуйте нові можливості!&lt;/li&gt;</source>
        <translation>
            <numerusform>&lt;li&gt;🚀 &lt;b&gt;Tier XI tanks:&lt;/b&gt; %Ln battle, average damage %1 - make the most of what they offer!&lt;/li&gt;</numerusform>
            <numerusform>&lt;li&gt;🚀 &lt;b&gt;Tier XI tanks:&lt;/b&gt; %Ln battles, average damage %1 - make the most of what they offer!&lt;/li&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileMapNames</name>
    <message>
        <source>Невідома мапа</source>
        <translation>Unknown map</translation>
    </message>
</context>
<context>
    <name>ProfilePageTexts</name>
    <message>
        <source>&lt;b&gt;Профіль гравця:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Player profile:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Обчислення…</source>
        <translation>Calculating…</translation>
    </message>
    <message>
        <source>Пошук гравця…</source>
        <translation>Find a player…</translation>
    </message>
    <message>
        <source>📊 Огляд</source>
        <translation>📊 Overview</translation>
    </message>
    <message>
        <source>📉 Тенденції</source>
        <translation>📉 Trends</translation>
    </message>
    <message>
        <source>🛡 Техніка</source>
        <translation>🛡 Vehicles</translation>
    </message>
    <message>
        <source>🗺 Мапи</source>
        <translation>🗺 Maps</translation>
    </message>
    <message>
        <source>🕒 Сесії</source>
        <translation>🕒 Sessions</translation>
    </message>
    <message>
        <source>📈 Статистика</source>
        <translation>📈 Statistics</translation>
    </message>
    <message>
        <source>🔍 Аналіз</source>
        <translation>🔍 Analysis</translation>
    </message>
    <message>
        <source>🔥 Теплова карта</source>
        <translation>🔥 Heatmap</translation>
    </message>
    <message>
        <source>Розподіл боїв за класами</source>
        <translation>Battles by vehicle class</translation>
    </message>
    <message>
        <source>Шкода за бій</source>
        <translation>Damage per battle</translation>
    </message>
    <message>
        <source>Шкода</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Середня за 20 боїв</source>
        <translation>20-battle average</translation>
    </message>
    <message>
        <source>Відсоток перемог (за 20 боїв)</source>
        <translation>Win rate (over 20 battles)</translation>
    </message>
    <message>
        <source>Перемог %</source>
        <translation>Wins %</translation>
    </message>
    <message>
        <source>WN8 та ефективність (за 20 боїв)</source>
        <translation>WN8 and Efficiency (over 20 battles)</translation>
    </message>
    <message>
        <source>Ефективність</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Подвійне клацання відкриває бої на цій техніці.</source>
        <translation>Double-click to open the battles in this vehicle.</translation>
    </message>
    <message>
        <source>Попередні сесії</source>
        <translation>Earlier sessions</translation>
    </message>
    <message>
        <source>Немає сесій за цією вибіркою.</source>
        <translation>No sessions match this selection.</translation>
    </message>
    <message>
        <source>Де грав</source>
        <translation>Where played</translation>
    </message>
    <message>
        <source>Де знищено</source>
        <translation>Where destroyed</translation>
    </message>
    <message>
        <source>Немає боїв за цією вибіркою.</source>
        <translation>No battles match this selection.</translation>
    </message>
    <message>
        <source>. Немає збережених шляхів цих боїв або мапа невідома, тож карту не намальовано.</source>
        <translation>. No paths are stored for these battles or the map is unknown, so no heatmap is drawn.</translation>
    </message>
    <message>
        <source>, знищень: %1. Бази: зелена — команди 1, червона — команди 2; від синього до червоного — де більше часу.</source>
        <translation>, destroyed: %1. Bases: green — team 1, red — team 2; from blue to red — where more time was spent.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Аналітичні висновки:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Analysis:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Рекомендації для покращення:&lt;/b&gt;</source>
        <translation>&lt;b&gt;How to improve:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Немає даних для відображення. Завантажте та проаналізуйте реплеї.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No data to show. Load and analyse some replays.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Немає даних для рекомендацій.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Not enough data for recommendations.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Експортувати профіль (PDF)</source>
        <translation>Export profile (PDF)</translation>
    </message>
    <message>
        <source>Друк…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Експортувати CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Зберегти профіль у PDF</source>
        <translation>Save the profile as PDF</translation>
    </message>
    <message>
        <source>Зберегти таблицю техніки у CSV</source>
        <translation>Save the vehicle table as CSV</translation>
    </message>
    <message>
        <source>Немає гравця</source>
        <translation>No player</translation>
    </message>
    <message>
        <source>Оберіть гравця, чий профіль експортувати.</source>
        <translation>Choose the player whose profile to export.</translation>
    </message>
    <message>
        <source>Оберіть гравця, чий профіль надрукувати.</source>
        <translation>Choose the player whose profile to print.</translation>
    </message>
    <message>
        <source>Експортовано</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>Профіль збережено у PDF: %1</source>
        <translation>Profile saved as PDF: %1</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не вдалося записати файл:
%1</source>
        <translation>Could not write the file:
%1</translation>
    </message>
    <message numerus="yes">
        <source>▲ найкраща і ▼ найгірша мапа — серед мап, де зіграно щонайменше %Ln боїв з результатами.</source>
        <translation>
            <numerusform>▲ best and ▼ worst map — among maps with at least %Ln battle with results.</numerusform>
            <numerusform>▲ best and ▼ worst map — among maps with at least %Ln battles with results.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln боїв, %1 зі шляхом</source>
        <translation>
            <numerusform>%Ln battle, %1 with a path</numerusform>
            <numerusform>%Ln battles, %1 with a path</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileTexts</name>
    <message>
        <source>Боїв</source>
        <translation>Battles</translation>
    </message>
    <message>
        <source>Перемог %</source>
        <translation>Win rate %</translation>
    </message>
    <message>
        <source>Шкода</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Ефективність</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Виживання %</source>
        <translation>Survival %</translation>
    </message>
    <message>
        <source>Клас</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Перемог</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Досвід</source>
        <translation>XP</translation>
    </message>
    <message>
        <source>Техніка</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Рівень</source>
        <translation>Tier</translation>
    </message>
    <message>
        <source>Сер. шкода</source>
        <translation>Avg. damage</translation>
    </message>
    <message>
        <source>Знищено</source>
        <translation>Kills</translation>
    </message>
    <message>
        <source>Допомога</source>
        <translation>Assisted</translation>
    </message>
    <message>
        <source>Останній бій</source>
        <translation>Last battle</translation>
    </message>
    <message>
        <source>Мапа</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Показник</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Остання сесія</source>
        <translation>Latest session</translation>
    </message>
    <message>
        <source>Загалом</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>Зміна</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Час</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Остання сесія: %1, %2</source>
        <translation>Latest session: %1, %2</translation>
    </message>
    <message>
        <source>Профіль гравця: %1</source>
        <translation>Player profile: %1</translation>
    </message>
    <message>
        <source>Вибірка: %1</source>
        <translation>Filter: %1</translation>
    </message>
    <message>
        <source>Класи техніки</source>
        <translation>Vehicle classes</translation>
    </message>
    <message>
        <source>Тенденції</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>Мапи</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>Сесії</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Попередні сесії</source>
        <translation>Earlier sessions</translation>
    </message>
    <message>
        <source>Немає боїв за цією вибіркою.</source>
        <translation>No battles match this filter.</translation>
    </message>
    <message>
        <source>Профіль гравця %1 · %2</source>
        <translation>Player profile %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln боїв, %1 з результатами: перемоги, шкода, рейтинги, виживання й класи враховують лише бої з результатами.</source>
        <translation>
            <numerusform>%Ln battle, %1 with results: wins, damage, ratings, survival and classes count only the battles with results.</numerusform>
            <numerusform>%Ln battles, %1 with results: wins, damage, ratings, survival and classes count only the battles with results.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Найкраща мапа: найвищий відсоток перемог серед мап, де зіграно щонайменше %Ln боїв з результатами</source>
        <translation>
            <numerusform>Best map: the highest win rate among maps with at least %Ln battle with results</numerusform>
            <numerusform>Best map: the highest win rate among maps with at least %Ln battles with results</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Найгірша мапа: найнижчий відсоток перемог серед мап, де зіграно щонайменше %Ln боїв з результатами</source>
        <translation>
            <numerusform>Worst map: the lowest win rate among maps with at least %Ln battle with results</numerusform>
            <numerusform>Worst map: the lowest win rate among maps with at least %Ln battles with results</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RatingBandNames</name>
    <message>
        <source>дуже погано</source>
        <translation>very bad</translation>
    </message>
    <message>
        <source>погано</source>
        <translation>bad</translation>
    </message>
    <message>
        <source>нижче середнього</source>
        <translation>below average</translation>
    </message>
    <message>
        <source>середньо</source>
        <translation>average</translation>
    </message>
    <message>
        <source>вище середнього</source>
        <translation>above average</translation>
    </message>
    <message>
        <source>добре</source>
        <translation>good</translation>
    </message>
    <message>
        <source>дуже добре</source>
        <translation>very good</translation>
    </message>
    <message>
        <source>чудово</source>
        <translation>great</translation>
    </message>
    <message>
        <source>унікум</source>
        <translation>unicum</translation>
    </message>
    <message>
        <source>суперунікум</source>
        <translation>super unicum</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Нанесено шкоди</source>
        <translation>Damage dealt</translation>
    </message>
    <message>
        <source>Знищено</source>
        <translation>Destroyed</translation>
    </message>
    <message>
        <source>Допомога команді</source>
        <translation>Assisted</translation>
    </message>
    <message>
        <source>Заблоковано шкоди</source>
        <translation>Damage blocked</translation>
    </message>
    <message>
        <source>Отримано шкоди</source>
        <translation>Damage received</translation>
    </message>
</context>
<context>
    <name>ReportFragments</name>
    <message>
        <source>&lt;div style=&apos;%1&apos;&gt;&lt;h1 style=&apos;%2&apos;&gt;📄 Звіт про аналіз реплею&lt;/h1&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;%1&apos;&gt;&lt;h1 style=&apos;%2&apos;&gt;📄 Replay Analysis Report&lt;/h1&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;%1&apos;&gt;Загальна інформація про бій&lt;/h2&gt;</source>
        <translation>&lt;h2 style=&apos;%1&apos;&gt;Battle Overview&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Гравець:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Player:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Сервер:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Server:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Карта:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Map:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Техніка:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Vehicle:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>%1 (рівень %2)</source>
        <translation>%1 (Tier %2)</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Результат бою:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Battle result:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:600;&apos;&gt;Перемога&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:600;&apos;&gt;Victory&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:%1; font-weight:600;&apos;&gt;Поразка&lt;/span&gt;</source>
        <translation>&lt;span style=&apos;color:%1; font-weight:600;&apos;&gt;Defeat&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;%1&apos;&gt;Результати гравця&lt;/h2&gt;</source>
        <translation>&lt;h2 style=&apos;%1&apos;&gt;Player Results&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Немає</source>
        <translation>None</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;margin-top:12px;&apos;&gt;&lt;b&gt;Клан:&lt;/b&gt; %1 &amp;nbsp;&amp;nbsp; &lt;b&gt;Команда:&lt;/b&gt; %2&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;margin-top:12px;&apos;&gt;&lt;b&gt;Clan:&lt;/b&gt; %1 &amp;nbsp;&amp;nbsp; &lt;b&gt;Team:&lt;/b&gt; %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;%1&apos;&gt;Бойова ефективність&lt;/h2&gt;</source>
        <translation>&lt;h2 style=&apos;%1&apos;&gt;Combat Performance&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;%1&apos;&gt;Економіка та досвід&lt;/h2&gt;</source>
        <translation>&lt;h2 style=&apos;%1&apos;&gt;Economy and Experience&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;%1&apos;&gt;Ключові метрики ефективності&lt;/h2&gt;</source>
        <translation>&lt;h2 style=&apos;%1&apos;&gt;Key Performance Metrics&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;%1&apos;&gt;Детальний аналіз ігрової поведінки&lt;/h2&gt;</source>
        <translation>&lt;h2 style=&apos;%1&apos;&gt;Detailed Gameplay Analysis&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;%1&apos;&gt;Персональні рекомендації&lt;/h2&gt;</source>
        <translation>&lt;h2 style=&apos;%1&apos;&gt;Personal Recommendations&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;%1&apos;&gt;Хронологія бою&lt;/h2&gt;</source>
        <translation>&lt;h2 style=&apos;%1&apos;&gt;Battle Timeline&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Постріли / Влучання / Пробиття:&lt;/b&gt; %1 / %2 / %3&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Shots / Hits / Penetrations:&lt;/b&gt; %1 / %2 / %3&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Потенційно отримана шкода:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Potential damage received:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Виявлено ворогів:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Enemies spotted:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Досягнення:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Achievements:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Знак класності %1, </source>
        <translation>Mastery Badge %1, </translation>
    </message>
    <message>
        <source>&quot;Перша кров&quot;, </source>
        <translation>&quot;First Blood&quot;, </translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Базовий досвід:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Base experience:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Досвід з бонусами:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Experience with bonuses:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Вільний досвід:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Free experience:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;%1&apos;&gt;Недостатньо даних для розрахунку ключових метрик.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;%1&apos;&gt;Not enough data to calculate the key metrics.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Точність стрільби:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Hit ratio:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Ефективність пробиття:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Penetration ratio:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Середня шкода за пробиття:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Average damage per penetration:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Сумарний внесок (шкода + асист + блок):&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Total contribution (damage + assisted + blocked):&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;%1&apos;&gt;&lt;b&gt;Не вдалося провести детальний аналіз...&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;%1&apos;&gt;&lt;b&gt;The detailed analysis could not be done...&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3 style=&apos;%1&apos;&gt;Загальна оцінка&lt;/h3&gt;</source>
        <translation>&lt;h3 style=&apos;%1&apos;&gt;Overall Assessment&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Оцінка ефективності:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Performance grade:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Детальний опис поведінки:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Play style in detail:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h3 style=&apos;%1&apos;&gt;Аналіз слабких місць&lt;/h3&gt;</source>
        <translation>&lt;h3 style=&apos;%1&apos;&gt;Weak Points&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Загальна оцінка:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Overall rating:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Основні слабкі місця:&lt;/b&gt;&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Main weak points:&lt;/b&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Другорядні слабкі місця:&lt;/b&gt;&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Minor weak points:&lt;/b&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Рекомендації для покращення:&lt;/b&gt;&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;How to improve:&lt;/b&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;h2 style=&apos;%1&apos;&gt;Карта бою&lt;/h2&gt;</source>
        <translation>&lt;h2 style=&apos;%1&apos;&gt;Battle Map&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Карта бою недоступна: арену цього бою не знайдено.</source>
        <translation>Battle map unavailable: this battle&apos;s arena was not found.</translation>
    </message>
    <message>
        <source>Карта бою недоступна: позиції читаються з файлу реплею.</source>
        <translation>Battle map unavailable: the positions are read from the replay file.</translation>
    </message>
    <message>
        <source>Карта бою недоступна: файлу реплею більше немає (%1).</source>
        <translation>Battle map unavailable: the replay file is gone (%1).</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;%1&apos;&gt;Рекомендації не сформовано.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;%1&apos;&gt;No recommendations were made.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;%1&apos;&gt;Бій без результатів: запис завершився до кінця бою&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;%1&apos;&gt;Battle without results: the recording ended before the battle did&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;%1&apos;&gt;&lt;i&gt;Бойова ефективність, економіка, оцінка поведінки та рекомендації потребують результатів бою, яких у записі немає; шкоду і знищення пораховано з самого запису, тож шкода по цілях поза полем зору гравця в них не врахована.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;%1&apos;&gt;&lt;i&gt;Combat performance, economy, the gameplay assessment and the recommendations need the battle&apos;s results, which the recording does not have; damage and kills are counted from the recording itself, so damage to targets out of the player&apos;s sight is not included.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%Ln відмітк(а/и) на стволі, </source>
        <translation>
            <numerusform>%Ln mark of excellence, </numerusform>
            <numerusform>%Ln marks of excellence, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln інш. досягнень</source>
        <translation>
            <numerusform>%Ln other achievement</numerusform>
            <numerusform>%Ln other achievements</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Сильні сторони:&lt;/b&gt;&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Strengths:&lt;/b&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Базові кредити:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Base credits:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Зароблено кредитів:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Credits earned:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Ремонт:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Repair:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Боєприпаси:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Ammunition:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Спорядження:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Consumables:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>невідомо</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Чистий результат:&lt;/b&gt; &lt;span style=&apos;color:%1; font-weight:600;&apos;&gt;%2&lt;/span&gt;&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Net result:&lt;/b&gt; &lt;span style=&apos;color:%1; font-weight:600;&apos;&gt;%2&lt;/span&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Чистий результат:&lt;/b&gt; невідомо, бо результати бою називають не всі витрати&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Net result:&lt;/b&gt; unknown, as the battle results do not name every cost&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Дата і час бою:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Date and time:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Режим:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Mode:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Тривалість бою:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Battle length:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>щонайменше %1</source>
        <translation>at least %1</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Сторінка %1 з %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>Не вдалося розібрати файл реплею. Можливо, файл пошкоджено або має непідтримуваний формат.</source>
        <translation>Could not read the replay file. It may be damaged or in a format that is not supported.</translation>
    </message>
    <message>
        <source>Не вдалося зберегти звіт у PDF: %1</source>
        <translation>Could not save the report as PDF: %1</translation>
    </message>
</context>
<context>
    <name>Scoreboard</name>
    <message>
        <source>Склад команд</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Команда %1: %2</source>
        <translation>Team %1: %2</translation>
    </message>
    <message>
        <source>Гравець</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Техніка</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Шко­да</source>
        <translation>Dam­age</translation>
    </message>
    <message>
        <source>Допо­мога</source>
        <translation>As­sisted</translation>
    </message>
    <message>
        <source>Зни­щено</source>
        <translation>De­stroyed</translation>
    </message>
    <message>
        <source>Забло­ковано</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Базовий досвід</source>
        <translation>Base experience</translation>
    </message>
    <message>
        <source>Ви­жив</source>
        <translation>Sur­vived</translation>
    </message>
    <message>
        <source>перемога</source>
        <translation>victory</translation>
    </message>
    <message>
        <source>поразка</source>
        <translation>defeat</translation>
    </message>
    <message>
        <source>нічия</source>
        <translation>draw</translation>
    </message>
</context>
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
    <message>
        <source>Бій не додано: %1 — %2</source>
        <translation>Battle not added: %1 — %2</translation>
    </message>
    <message>
        <source>Очистити бібліотеку…</source>
        <translation>Clear Library…</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>Помилка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Сховище боїв пошкоджене, тож його відкладено як %1 і розпочато нове. Відкладений файл не видалено.</source>
        <translation>The battle store was damaged, so it was set aside as %1 and a new one was started. The file set aside has not been deleted.</translation>
    </message>
    <message>
        <source>Перенесення збережених боїв у нове сховище…</source>
        <translation>Moving the stored battles into the new store…</translation>
    </message>
    <message>
        <source>Не вдалося перенести збережені бої з %1. Файл залишено без змін; спробуємо знову під час наступного запуску.</source>
        <translation>Could not move the stored battles from %1. The file was left unchanged; it will be tried again at the next start.</translation>
    </message>
    <message>
        <source>Файл %1 не є списком збережених боїв, тому бої з нього не перенесено. Його збережено як %2.</source>
        <translation>The file %1 is not a list of stored battles, so no battles were moved from it. It was kept as %2.</translation>
    </message>
    <message>
        <source>Не вдалося скинути дані: %1.</source>
        <translation>Could not reset the data: %1.</translation>
    </message>
    <message>
        <source>Не вдалося відкрити сховище боїв %1: %2. Файл сховища залишено без змін, а результати аналізу зараз не зберігатимуться.</source>
        <translation>Could not open the battle store %1: %2. The store file has been left as it was, and analysis results will not be stored for now.</translation>
    </message>
    <message>
        <source>Сховище боїв %1 доступне лише для читання: збережені бої можна переглядати, але нові не зберігатимуться.</source>
        <translation>The battle store %1 is read-only: stored battles can be viewed, but new ones will not be stored.</translation>
    </message>
</context>
<context>
    <name>StoreProblemTexts</name>
    <message>
        <source>файл сховища пошкоджений</source>
        <translation>the store file is damaged</translation>
    </message>
    <message>
        <source>сховище зайняте іншою програмою</source>
        <translation>another program is holding the store</translation>
    </message>
    <message>
        <source>сховище доступне лише для читання</source>
        <translation>the store is read-only</translation>
    </message>
    <message>
        <source>на диску не лишилося місця</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>файл сховища або його папка недоступні</source>
        <translation>the store file or its folder cannot be reached</translation>
    </message>
    <message>
        <source>диск не зміг прочитати або записати дані</source>
        <translation>the disk failed to read or write</translation>
    </message>
    <message>
        <source>сховище записане новішою версією Varnholt</source>
        <translation>a newer version of Varnholt wrote the store</translation>
    </message>
    <message>
        <source>невідома помилка сховища</source>
        <translation>an unknown store error</translation>
    </message>
</context>
<context>
    <name>TeamContributionSection</name>
    <message>
        <source>Внесок у бій команди</source>
        <translation>Part in the team&apos;s battle</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Місце в команді за шкодою:&lt;/b&gt; %1 з %2&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Place in the team by damage:&lt;/b&gt; %1 of %2&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Місце за базовим досвідом:&lt;/b&gt; %1 з %2&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Place by base experience:&lt;/b&gt; %1 of %2&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Місце за WN8 бою:&lt;/b&gt; %1 з %2&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Place by battle WN8:&lt;/b&gt; %1 of %2&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Частка команди:&lt;/b&gt; %1 шкоди, %2 знищень&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Share of the team:&lt;/b&gt; %1 of the damage, %2 of the kills&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Гравців</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Шкода</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Знищено</source>
        <translation>Destroyed</translation>
    </message>
    <message>
        <source>Середній WN8 бою</source>
        <translation>Average battle WN8</translation>
    </message>
    <message>
        <source>Ваша команда</source>
        <translation>Your team</translation>
    </message>
    <message>
        <source>Противники</source>
        <translation>Enemies</translation>
    </message>
</context>
<context>
    <name>VehicleClassNames</name>
    <message>
        <source>Легкий танк</source>
        <translation>Light Tank</translation>
    </message>
    <message>
        <source>Середній танк</source>
        <translation>Medium Tank</translation>
    </message>
    <message>
        <source>Важкий танк</source>
        <translation>Heavy Tank</translation>
    </message>
    <message>
        <source>ПТ-САУ</source>
        <translation>Tank Destroyer</translation>
    </message>
    <message>
        <source>САУ</source>
        <translation>SPG</translation>
    </message>
</context>
<context>
    <name>VehicleClassShortNames</name>
    <message>
        <source>ЛТ</source>
        <translation>LT</translation>
    </message>
    <message>
        <source>СТ</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>ТТ</source>
        <translation>HT</translation>
    </message>
    <message>
        <source>ПТ-САУ</source>
        <translation>TD</translation>
    </message>
    <message>
        <source>САУ</source>
        <translation>SPG</translation>
    </message>
</context>
<context>
    <name>WriteProblemTexts</name>
    <message>
        <source>Такої папки немає.</source>
        <translation>There is no such folder.</translation>
    </message>
    <message>
        <source>За цим шляхом лежить папка.</source>
        <translation>The path is a folder.</translation>
    </message>
    <message>
        <source>Немає дозволу на запис туди, або там можна лише читати.</source>
        <translation>There is no permission to write there, or it is read-only.</translation>
    </message>
    <message>
        <source>Диск заповнено.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Файл не вдалося записати повністю.</source>
        <translation>The file could not be written whole.</translation>
    </message>
    <message>
        <source>Система повідомила: %1</source>
        <translation>The system said: %1</translation>
    </message>
</context>
</TS>
