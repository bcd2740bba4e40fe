<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="uk">
<context>
    <name>AnalysisPageTexts</name>
    <message numerus="yes">
        <source>Імпорт: %1 з %n файлів, залишилось ≈ %2:%3</source>
        <translation>
            <numerusform>Імпорт: %1 з %n файлу, залишилось ≈ %2:%3</numerusform>
            <numerusform>Імпорт: %1 з %n файлів, залишилось ≈ %2:%3</numerusform>
            <numerusform>Імпорт: %1 з %n файлів, залишилось ≈ %2:%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileInsightTexts</name>
    <message numerus="yes">
        <source>&lt;li&gt;🚀 &lt;b&gt;Танки 11-го рівня:&lt;/b&gt; %n боїв, середня шкода %1 - використовуйте нові можливості!&lt;/li&gt;</source>
        <translation>
            <numerusform>&lt;li&gt;🚀 &lt;b&gt;Танки 11-го рівня:&lt;/b&gt; %n бій, середня шкода %1 - використовуйте нові можливості!&lt;/li&gt;</numerusform>
            <numerusform>&lt;li&gt;🚀 &lt;b&gt;Танки 11-го рівня:&lt;/b&gt; %n бої, середня шкода %1 - використовуйте нові можливості!&lt;/li&gt;</numerusform>
            <numerusform>&lt;li&gt;🚀 &lt;b&gt;Танки 11-го рівня:&lt;/b&gt; %n боїв, середня шкода %1 - використовуйте нові можливості!&lt;/li&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfilePageTexts</name>
    <message numerus="yes">
        <source>▲ найкраща і ▼ найгірша мапа — серед мап, де зіграно щонайменше %n боїв з результатами.</source>
        <translation>
            <numerusform>▲ найкраща і ▼ найгірша мапа — серед мап, де зіграно щонайменше %n бій з результатами.</numerusform>
            <numerusform>▲ найкраща і ▼ найгірша мапа — серед мап, де зіграно щонайменше %n бої з результатами.</numerusform>
            <numerusform>▲ найкраща і ▼ найгірша мапа — серед мап, де зіграно щонайменше %n боїв з результатами.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n боїв, %1 зі шляхом</source>
        <translation>
            <numerusform>%n бій, %1 зі шляхом</numerusform>
            <numerusform>%n бої, %1 зі шляхом</numerusform>
            <numerusform>%n боїв, %1 зі шляхом</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileTexts</name>
    <message numerus="yes">
        <source>%n боїв, %1 з результатами: перемоги, шкода, рейтинги, виживання й класи враховують лише бої з результатами.</source>
        <translation>
            <numerusform>%n бій, %1 з результатами: перемоги, шкода, рейтинги, виживання й класи враховують лише бої з результатами.</numerusform>
            <numerusform>%n бої, %1 з результатами: перемоги, шкода, рейтинги, виживання й класи враховують лише бої з результатами.</numerusform>
            <numerusform>%n боїв, %1 з результатами: перемоги, шкода, рейтинги, виживання й класи враховують лише бої з результатами.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Найкраща мапа: найвищий відсоток перемог серед мап, де зіграно щонайменше %n боїв з результатами</source>
        <translation>
            <numerusform>Найкраща мапа: найвищий відсоток перемог серед мап, де зіграно щонайменше %n бій з результатами</numerusform>
            <numerusform>Найкраща мапа: найвищий відсоток перемог серед мап, де зіграно щонайменше %n бої з результатами</numerusform>
            <numerusform>Найкраща мапа: найвищий відсоток перемог серед мап, де зіграно щонайменше %n боїв з результатами</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Найгірша мапа: найнижчий відсоток перемог серед мап, де зіграно щонайменше %n боїв з результатами</source>
        <translation>
            <numerusform>Найгірша мапа: найнижчий відсоток перемог серед мап, де зіграно щонайменше %n бій з результатами</numerusform>
            <numerusform>Найгірша мапа: найнижчий відсоток перемог серед мап, де зіграно щонайменше %n бої з результатами</numerusform>
            <numerusform>Найгірша мапа: найнижчий відсоток перемог серед мап, де зіграно щонайменше %n боїв з результатами</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportFragments</name>
    <message numerus="yes">
        <source>%n відмітк(а/и) на стволі, </source>
        <translation>
            <numerusform>%n відмітка на стволі, </numerusform>
            <numerusform>%n відмітки на стволі, </numerusform>
            <numerusform>%n відміток на стволі, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n інш. досягнень</source>
        <translation>
            <numerusform>%n інш. досягнення</numerusform>
            <numerusform>%n інш. досягнення</numerusform>
            <numerusform>%n інш. досягнень</numerusform>
        </translation>
    </message>
</context>
</TS>
