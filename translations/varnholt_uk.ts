<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="uk">
<context>
    <name>AnalysisPageTexts</name>
    <message numerus="yes">
        <source>Імпорт: %1 з %Ln файлів, залишилось ≈ %2:%3</source>
        <translation>
            <numerusform>Імпорт: %1 з %Ln файлу, залишилось ≈ %2:%3</numerusform>
            <numerusform>Імпорт: %1 з %Ln файлів, залишилось ≈ %2:%3</numerusform>
            <numerusform>Імпорт: %1 з %Ln файлів, залишилось ≈ %2:%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>З бібліотеки буде видалено %Ln боїв разом з їхнім аналізом; цього не можна скасувати. Файли реплеїв залишаться на диску. Очистити бібліотеку?</source>
        <translation>
            <numerusform>З бібліотеки буде видалено %Ln бій разом з аналізом; цього не можна скасувати. Файли реплеїв залишаться на диску. Очистити бібліотеку?</numerusform>
            <numerusform>З бібліотеки буде видалено %Ln бої разом з їхнім аналізом; цього не можна скасувати. Файли реплеїв залишаться на диску. Очистити бібліотеку?</numerusform>
            <numerusform>З бібліотеки буде видалено %Ln боїв разом з їхнім аналізом; цього не можна скасувати. Файли реплеїв залишаться на диску. Очистити бібліотеку?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileInsightTexts</name>
    <message numerus="yes">
        <source>&lt;li&gt;🚀 &lt;b&gt;Танки 11-го рівня:&lt;/b&gt; %Ln боїв, середня шкода %1 - використовуйте нові можливості!&lt;/li&gt;</source>
        <translation>
            <numerusform>&lt;li&gt;🚀 &lt;b&gt;Танки 11-го рівня:&lt;/b&gt; %Ln бій, середня шкода %1 - використовуйте нові можливості!&lt;/li&gt;</numerusform>
            <numerusform>&lt;li&gt;🚀 &lt;b&gt;Танки 11-го рівня:&lt;/b&gt; %Ln бої, середня шкода %1 - використовуйте нові можливості!&lt;/li&gt;</numerusform>
            <numerusform>&lt;li&gt;🚀 &lt;b&gt;Танки 11-го рівня:&lt;/b&gt; %Ln боїв, середня шкода %1 - використовуйте нові можливості!&lt;/li&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfilePageTexts</name>
    <message numerus="yes">
        <source>▲ найкраща і ▼ найгірша мапа — серед мап, де зіграно щонайменше %Ln боїв з результатами.</source>
        <translation>
            <numerusform>▲ найкраща і ▼ найгірша мапа — серед мап, де зіграно щонайменше %Ln бій з результатами.</numerusform>
            <numerusform>▲ найкраща і ▼ найгірша мапа — серед мап, де зіграно щонайменше %Ln бої з результатами.</numerusform>
            <numerusform>▲ найкраща і ▼ найгірша мапа — серед мап, де зіграно щонайменше %Ln боїв з результатами.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln боїв, %1 зі шляхом</source>
        <translation>
            <numerusform>%Ln бій, %1 зі шляхом</numerusform>
            <numerusform>%Ln бої, %1 зі шляхом</numerusform>
            <numerusform>%Ln боїв, %1 зі шляхом</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileTexts</name>
    <message numerus="yes">
        <source>%Ln боїв, %1 з результатами: перемоги, шкода, рейтинги, виживання й класи враховують лише бої з результатами.</source>
        <translation>
            <numerusform>%Ln бій, %1 з результатами: перемоги, шкода, рейтинги, виживання й класи враховують лише бої з результатами.</numerusform>
            <numerusform>%Ln бої, %1 з результатами: перемоги, шкода, рейтинги, виживання й класи враховують лише бої з результатами.</numerusform>
            <numerusform>%Ln боїв, %1 з результатами: перемоги, шкода, рейтинги, виживання й класи враховують лише бої з результатами.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Найкраща мапа: найвищий відсоток перемог серед мап, де зіграно щонайменше %Ln боїв з результатами</source>
        <translation>
            <numerusform>Найкраща мапа: найвищий відсоток перемог серед мап, де зіграно щонайменше %Ln бій з результатами</numerusform>
            <numerusform>Найкраща мапа: найвищий відсоток перемог серед мап, де зіграно щонайменше %Ln бої з результатами</numerusform>
            <numerusform>Найкраща мапа: найвищий відсоток перемог серед мап, де зіграно щонайменше %Ln боїв з результатами</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Найгірша мапа: найнижчий відсоток перемог серед мап, де зіграно щонайменше %Ln боїв з результатами</source>
        <translation>
            <numerusform>Найгірша мапа: найнижчий відсоток перемог серед мап, де зіграно щонайменше %Ln бій з результатами</numerusform>
            <numerusform>Найгірша мапа: найнижчий відсоток перемог серед мап, де зіграно щонайменше %Ln бої з результатами</numerusform>
            <numerusform>Найгірша мапа: найнижчий відсоток перемог серед мап, де зіграно щонайменше %Ln боїв з результатами</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportFragments</name>
    <message numerus="yes">
        <source>%Ln відмітк(а/и) на стволі, </source>
        <translation>
            <numerusform>%Ln відмітка на стволі, </numerusform>
            <numerusform>%Ln відмітки на стволі, </numerusform>
            <numerusform>%Ln відміток на стволі, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln інш. досягнень</source>
        <translation>
            <numerusform>%Ln інш. досягнення</numerusform>
            <numerusform>%Ln інш. досягнення</numerusform>
            <numerusform>%Ln інш. досягнень</numerusform>
        </translation>
    </message>
</context>
</TS>
