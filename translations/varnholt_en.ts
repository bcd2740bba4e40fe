<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk">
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
        <source>%1 відмітк(а/и) на стволі, </source>
        <translation>%1 mark(s) of excellence, </translation>
    </message>
    <message>
        <source>%1 інш. досягнень</source>
        <translation>%1 other achievements</translation>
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
        <source>&lt;li&gt;&lt;b&gt;Кредити за бій (чисті):&lt;/b&gt; %1 (%2)&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Credits earned (net):&lt;/b&gt; %1 (%2)&lt;/li&gt;</translation>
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
        <source>&lt;h3 style=&apos;%1&apos;&gt;🔮 Прогнозування продуктивності&lt;/h3&gt;</source>
        <translation>&lt;h3 style=&apos;%1&apos;&gt;🔮 Performance Forecast&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Ймовірність перемоги:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Chance of victory:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Очікувана шкода:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Expected damage:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Рівень ризику:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Risk level:&lt;/b&gt; %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Рекомендована стратегія:&lt;/b&gt; %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Recommended strategy:&lt;/b&gt; %1&lt;/li&gt;</translation>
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
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Сторінка %1 з %2</source>
        <translation>Page %1 of %2</translation>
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
</TS>
