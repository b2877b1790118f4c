<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BandTables</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/panel/BandTables.cpp" line="+129"/>
        <location line="+31"/>
        <source>Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelTree</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/ChannelTree.cpp" line="+26"/>
        <source>parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please select the curve color</source>
        <translation type="unfinished">请选择曲线颜色</translation>
    </message>
</context>
<context>
    <name>ChartPanel</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/panel/ChartPanel.cpp" line="+86"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Y-Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Clear this mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear all mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Add to Comparison Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Comparison Area (Right Axis)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartViewTools</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/ChartViewTools.cpp" line="+22"/>
        <source>X-zoom in</source>
        <translation>X轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-zoom out</source>
        <translation>X轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom out</source>
        <translation>Y轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom in</source>
        <translation>Y轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-adaptive</source>
        <translation>Y轴自适应</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XY-adaptive</source>
        <translation>XY轴自适应</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom window</source>
        <translation>局部放大窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export out data</source>
        <translation>导出数据</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <location filename="../../work/wt-i18n/settings/engine/CommandText.cpp" line="+36"/>
        <source>The field &quot;%1&quot; holds %2: nothing was sent to the analyser.</source>
        <translation>字段“%1”包含%2：未向功率分析仪发送任何内容。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The field &quot;%1&quot; holds %2, outside %3 to %4: nothing was sent to the analyser.</source>
        <translation>字段“%1”的值 %2 超出 %3 至 %4 的范围：未向功率分析仪发送任何内容。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the control character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, which the analyser&apos;s Latin-1 text cannot carry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&quot;%1&quot;, which is no number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot;, which is no whole number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComtradeCffWriter</name>
    <message>
        <location filename="../../work/wt-i18n/store/ComtradeCffWriter.cpp" line="+52"/>
        <source>Channel count is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample count is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample buffer size does not match sample count x channel count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+264"/>
        <source>Cannot create directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished">无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComtradeFileReader</name>
    <message>
        <location filename="../../work/wt-i18n/analysis/ComtradeFileReader.cpp" line="+101"/>
        <location line="+183"/>
        <location line="+39"/>
        <source>Cannot open %1.</source>
        <translation type="unfinished">无法打开 %1.</translation>
    </message>
    <message>
        <location line="-217"/>
        <source>Line %1 of the cfg is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The cfg is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Line 2 counts no analog and no digital channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line 2 counts more channels than the standard allows (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The cfg ends inside the analog channel lines (channel %1 of %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+75"/>
        <source>D%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-54"/>
        <source>The sampling rate %1 is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The cfg counts %1 channels, more than the %2 bytes of the data file can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The data file (%1 bytes) holds no complete record of %2 analog and %3 digital channels (%4 bytes each).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Unknown data format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Line %1 of the data file is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The data file holds no sample.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The data file holds no complete record.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConditionalFormatDialog</name>
    <message>
        <location filename="../../work/wt-i18n/editors/spreadsheet/ConditionalFormatDialog.cpp" line="+17"/>
        <source>Edit conditional format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conditional format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition expression:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Condition expression (e.g. B5&lt;0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace cell content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>e.g. Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Select font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Background color</source>
        <translation type="unfinished">背景颜色</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Select background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format settings:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConditionalFormatManager</name>
    <message>
        <location filename="../../work/wt-i18n/editors/spreadsheet/ConditionalFormatManager.cpp" line="+18"/>
        <source>Manage conditional formats</source>
        <translation type="unfinished">管理条件格式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Background color</source>
        <translation type="unfinished">背景颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Delete failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select the conditional format to delete first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deleted successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conditional format deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edit failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select the conditional format to edit first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Edited successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conditional format updated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigTemplateFile</name>
    <message>
        <location filename="../../work/wt-i18n/views/configuration/ConfigTemplateFile.cpp" line="+26"/>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+18"/>
        <source>%1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+46"/>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-32"/>
        <source>%1 is larger than %2 MB: it is no configuration template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is no configuration template (%2 unreadable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is no configuration template (the item &quot;%2&quot;: %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Configure</name>
    <message>
        <location filename="../../work/wt-i18n/settings/Configure.ui" line="+20"/>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Controllable unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ELEMENT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ELEMENT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ELEMENT3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ELEMENT4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ELEMENT5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ELEMENT6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Voltage Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>1000V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>600V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>300V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>150V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>100V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>60V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>30V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>15V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Current Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>50A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>20A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>10A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>5A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>2A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>1A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>500mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>200mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/settings/Configure.cpp" line="+73"/>
        <location line="+15"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Please select at least one unit in the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Please select at least one voltage and current range for each unit in the settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsolidationCsv</name>
    <message>
        <location filename="../../work/wt-i18n/views/consolidation/ConsolidationCsv.cpp" line="+34"/>
        <source>%1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountCode</name>
    <message>
        <location filename="../../work/wt-i18n/toolkit/widgets/CountCode.cpp" line="+87"/>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+34"/>
        <source>Code lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-31"/>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+25"/>
        <source>Comment lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+17"/>
        <source>Total lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Blank lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Separate by spaces, e.g. *.h *.cpp *.c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Code files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvFileReader</name>
    <message>
        <location filename="../../work/wt-i18n/viewers/data/CsvFileReader.cpp" line="+52"/>
        <source>%1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+166"/>
        <location line="+36"/>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-186"/>
        <source>%1 is not a CSV table: it holds binary data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not opened: its line %2 is longer than %3 bytes, more than a line of a CSV table the viewers read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+67"/>
        <source>%1 is not a CSV table: its first line holds binary data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is not opened: its header names %2 columns, more than the %3 columns the viewers read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvImportLog</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/session/CsvImportLog.cpp" line="+42"/>
        <location line="+26"/>
        <source>not a text table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-25"/>
        <source>not text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>expected %1 fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>time is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>time out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>time not after the row before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no data rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no data rows (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1; %2 lines skipped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataExportFlow</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/DataExportFlow.cpp" line="+13"/>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Data processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

Files written so far:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <location filename="../../work/wt-i18n/app/DeviceTable.cpp" line="+9"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connectable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPara</name>
    <message>
        <location filename="../../work/wt-i18n/views/paramtree/DialogPara.ui" line="+14"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Para_edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SCPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/views/paramtree/DialogPara.cpp" line="+26"/>
        <source>Starts with a non-digit, up to 12 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please select the curve color</source>
        <translation type="unfinished">请选择曲线颜色</translation>
    </message>
</context>
<context>
    <name>DipReport</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/report/DipReport.cpp" line="+66"/>
        <source>Occurrence time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous injection start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End time of continuous injection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drop depth U1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reactive current injection Iq1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dynamic response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keep connected?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reactive current effective output?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DipReportFiles</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/report/DipReportFiles.cpp" line="+20"/>
        <source>Save File</source>
        <translation type="unfinished">保存文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The report could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgExport</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/DlgExport.cpp" line="+33"/>
        <source>Off    (12800/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 8pts    (1600/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>16pts     (800/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32pts     (400/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>64pts     (200/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>128pts    (100/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>256pts     (50/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>512pts     (25/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No decimation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>100K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>500K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1000K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source> File apart :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>csv(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgSet</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/DlgSet.cpp" line="+16"/>
        <source>Off    (12800/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 8pts    (1600/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>16pts     (800/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32pts     (400/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>64pts     (200/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>128pts    (100/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>256pts     (50/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>512pts     (25/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fast sampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fault handling:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note: Fault handling is based on a voltage change of more than 10%.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocFile</name>
    <message>
        <location filename="../../work/wt-i18n/app/DocFile.cpp" line="+211"/>
        <source>file save failed</source>
        <translation type="unfinished">文件保存失败</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>file load failed</source>
        <translation type="unfinished">文件加载失败</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>MORVANE</source>
        <translation type="unfinished">MORVANE</translation>
    </message>
</context>
<context>
    <name>DragModeDialog</name>
    <message>
        <location filename="../../work/wt-i18n/toolkit/widgets/DragModeDialog.cpp" line="+15"/>
        <source>Drag settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose the drag behavior:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Child node: append to the target&apos;s children</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sibling node: insert above the target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sibling node: insert below the target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drag node: %1, target node: %2. Choose the operation:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementFormEngine</name>
    <message>
        <location filename="../../work/wt-i18n/settings/engine/ElementFormEngine.cpp" line="+184"/>
        <source>VT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SFACtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Timer (hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer (minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementIntegration</name>
    <message>
        <location filename="../../work/wt-i18n/settings/engine/ElementIntegration.cpp" line="+307"/>
        <source>Reset</source>
        <translation type="unfinished">复位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventCsvWriter</name>
    <message>
        <location filename="../../work/wt-i18n/store/EventCsvWriter.cpp" line="+72"/>
        <source>Cannot create %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Failed to write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No channels, cannot write CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waveform data incomplete (need %1 floats, got %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid sample rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventExportDialogs</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/EventExportDialogs.cpp" line="+34"/>
        <source>
...(%1 more omitted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>With the current before/after settings every event window is empty; nothing to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CSV is a text format; this export is estimated at about %1 MB (%2 events, %3 samples in total x 36 channels).

If the size looks too large, reduce the &quot;Before/After event&quot; times first, or switch to a binary format such as COMTRADE / MATLAB.
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This export keeps the waveforms of all events in memory at the same time; estimated about %1 MB.
(%2 events x about %3 points/event x 36 channels x 4 bytes)

Consider reducing the &quot;Before/After event&quot; times or exporting in batches. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export finished: %1 events (%2 with complete waveforms)
File: %3
Size: %4 MB
Elapsed %5 ms

After load in MATLAB:
  evSeq / evType / evTimeStr / evSeverity ... are the event list
  data(:,:,k) is the waveform of the k-th event ([samples x 36 channels])
  tRelMs(:,k) is the matching time axis relative to the trigger point (ms)
  chNames / chUnits are the channel names and units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

Viewer script generated: %1
(run plot_events in MATLAB to pick an event from the list and plot it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

(Note: the companion script %1 could not be generated: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

%1 events failed to read (marked evValid=0 in the file, waveform is NaN):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export finished: %1 events (%2 with complete waveforms)
File: %3
Size: %4 MB
Elapsed %5 ms

Read it back with h5py / pandas / HDFView:
  data[k]          is the waveform of the k-th event ([samples x 36 channels])
  tRelMs[k]        is the matching time axis relative to the trigger point (ms)
  event_* datasets are the event list (type / start / end / severity / ...)
  chNames / chUnits are the channel names and units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

%1 events failed to read (marked event_valid=0 in the file, waveform is NaN):
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventExportFlow</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/EventExportFlow.cpp" line="+30"/>
        <source>

%1 incomplete events (type INVALID: a mark was never reached, so the unit did not ride through as required): %2.
Their waveforms run from the before-time to the last mark found (t0 + 2 s when none was) plus the after-time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+97"/>
        <source>Length of waveform included before the trigger point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+97"/>
        <source>Length of waveform included after the trigger point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+60"/>
        <location line="+42"/>
        <source>Before event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+60"/>
        <location line="+42"/>
        <source>After event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose the export folder (one waveform .csv per event, plus a .csv listing all events)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>

(Note: the event list %1 could not be written: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

%1 events failed to read/write (Valid=0 in the list, no matching waveform file):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export failed: the waveforms of %1 events could not be written at all.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>COMTRADE export range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time kept before the trigger point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time kept after the trigger point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BINARY 16-bit integers (works with older tools such as PQDiffractor; default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FLOAT32 (new in 2013; preferred by modern tools)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII text (most compatible, largest files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also export a single-file .cff (2013 edition)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DAT format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the export folder (one .cfg/.dat file per event)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Export COMTRADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as MATLAB (.mat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export as HDF5 (.h5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Compress datasets (smaller files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable HDF5 Shuffle+Deflate compression on tRelMs / data.
On by default; h5py / pandas / HDFView all read compressed datasets transparently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export MATLAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export HDF5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save the MATLAB file (all events in one .mat, estimated about %1 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the HDF5 file (all events in one .h5, estimated about %1 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MATLAB data file (*.mat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HDF5 data file (*.h5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export failed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventWindowExport</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/session/EventWindowExport.cpp" line="+179"/>
        <source>#%1 failed to write CSV: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportType</name>
    <message>
        <location filename="../../work/wt-i18n/app/ExportType.ui" line="+6"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>导出数据选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>数据抽样间隔：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭    （12800/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 8pts    （1600/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>16pts     （800/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32pts     （400/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>64pts     （200/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>128pts    （100/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>256pts     （50/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>512pts     （25/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1280pts   （10/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12800pts   （1/s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>注：开启抽样，则不导出原始波形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>导出通道以试验界面选择为准</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtractionCurveList</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/extraction/ExtractionCurveList.cpp" line="+49"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+18"/>
        <source>Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FastChartView</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/FastChartView.cpp" line="+260"/>
        <source>Please select the curve color</source>
        <translation type="unfinished">请选择曲线颜色</translation>
    </message>
</context>
<context>
    <name>FastExtraction</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/extraction/FastExtraction.cpp" line="+72"/>
        <source>Type(Base)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>Δ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type(RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Y-Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Timing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off (12800/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 8pts (1600/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>16pts (800/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>32pts (400/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>128pts (0.5 cycle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>256pts (1 cycle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>512pts (2 cycles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/ui/test/extraction/FastExtractionTree.cpp" line="+63"/>
        <source>parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export out curve</source>
        <translation type="unfinished">导出曲线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/ui/test/extraction/FastExtractionFiles.cpp" line="+156"/>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/ui/test/extraction/FastExtractionFiles.cpp" line="+45"/>
        <location line="+10"/>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print</source>
        <translation type="unfinished">打印</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Injection current (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage drop to (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated voltage (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated power (kW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analyse dip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find t0, t1 and t2 of the dip in the record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Parameter Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/extraction/FastExtractionAnalysis.cpp" line="+37"/>
        <location line="+13"/>
        <location line="+5"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+15"/>
        <location line="+12"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Please do the FastExtraction-test and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please confirm that the injection current is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please confirm that the voltage drop to(V) is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm that the rated voltage is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm that the rated power is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm that the reference frequency is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The dip analysis needs the curve %1 as curve %2 and %3 as curve %4; the chart holds %5 and %6 there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The curve %1 holds no points: only curves ticked during the capture get them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/extraction/FastExtractionFiles.cpp" line="-147"/>
        <source>Ecport csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+75"/>
        <location line="+66"/>
        <location line="+91"/>
        <source>Data processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+2"/>
        <source>Export Csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Export failed!</source>
        <translation type="unfinished"> 导出失败！</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Open Csv file,OK!</source>
        <translation type="unfinished">打开 CSV 文件成功！</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open FastExtraction file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 cannot be imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2</source>
        <translation type="unfinished">%1：%2</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/extraction/FastExtractionReport.cpp" line="+19"/>
        <source>FastExtraction Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/extraction/FastExtractionTree.cpp" line="+2"/>
        <location line="+26"/>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-21"/>
        <source>RMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sample waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Edit Parameter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FastExtractiondrop</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/extraction/FastExtractiondrop.cpp" line="+95"/>
        <source>Y-Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scroll</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FastPageFrame</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/FastPageFrame.cpp" line="+41"/>
        <source>Double-click to select color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type(Base)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type(RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Δ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Timing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>X-zoom in</source>
        <translation type="unfinished">X轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-zoom out</source>
        <translation type="unfinished">X轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom out</source>
        <translation type="unfinished">Y轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom in</source>
        <translation type="unfinished">Y轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-adaptive</source>
        <translation type="unfinished">Y轴自适应</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zoom window</source>
        <translation type="unfinished">局部放大窗口</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export out data</source>
        <translation type="unfinished">导出数据</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+87"/>
        <location line="+2"/>
        <source>Export out curve</source>
        <translation type="unfinished">导出曲线</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Import curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Connected</source>
        <translation type="unfinished">已连接</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation type="unfinished">连接</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open %1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save %1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>Save data as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Saved successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remote port setting error, please re-enter</source>
        <translation type="unfinished">远程端口设置错误，请重新输入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The remote IP setting is incorrect, please re-enter.</source>
        <translation type="unfinished">远程 IP 设置不正确，请重新输入。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation type="unfinished">连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Collection failed, please closing other connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server is disconnected, please check!</source>
        <translation type="unfinished">服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows could not be written to the sample file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recording cannot be opened for browsing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data acquisition is in progress. Please stop the running acquisition before loading a file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FastPanel</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/FastPanel.cpp" line="+79"/>
        <source>Y-Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation type="unfinished">复位</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scroll</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FastSampling</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/FastSampling.cpp" line="+134"/>
        <source>parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/FastSamplingAcquisition.cpp" line="+47"/>
        <location line="+10"/>
        <location filename="../../work/wt-i18n/ui/test/fast/FastSamplingStore.cpp" line="+40"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>TCP thread not initialized!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connection timed out or server not started!</source>
        <translation type="unfinished">连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Thread not initialized!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not recorded: data.db cannot be prepared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The sample file data.db cannot be prepared (%1); this run is drawn but not stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/FastSamplingCurves.cpp" line="+127"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/FastSamplingReport.cpp" line="+19"/>
        <source>FastSampling Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/FastSamplingStore.cpp" line="+0"/>
        <source>The sample file cannot be opened: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Loading data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Ecport csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+3"/>
        <source>Export Csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> was not exported: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FastSamplingSession</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/session/FastSamplingSession.cpp" line="+249"/>
        <source>%1 (%2 rows lost)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+120"/>
        <source>a run is recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmIntegrateT537Detail</name>
    <message>
        <location filename="../../work/wt-i18n/settings/FrmIntegrateT537Detail.ui" line="+14"/>
        <source>Integrate Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unified Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Elem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timer (H : M : S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>RT Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>RT End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+26"/>
        <location line="+61"/>
        <location line="+26"/>
        <location line="+26"/>
        <location line="+61"/>
        <location line="+26"/>
        <location line="+26"/>
        <location line="+61"/>
        <location line="+26"/>
        <location line="+26"/>
        <location line="+61"/>
        <location line="+26"/>
        <location line="+26"/>
        <location line="+61"/>
        <location line="+26"/>
        <location line="+26"/>
        <location line="+61"/>
        <location line="+26"/>
        <location line="+26"/>
        <location line="+61"/>
        <location line="+26"/>
        <location line="+26"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-830"/>
        <location line="+26"/>
        <location line="+87"/>
        <location line="+26"/>
        <location line="+87"/>
        <location line="+26"/>
        <location line="+87"/>
        <location line="+26"/>
        <location line="+87"/>
        <location line="+26"/>
        <location line="+87"/>
        <location line="+26"/>
        <location line="+87"/>
        <location line="+26"/>
        <location line="+87"/>
        <location line="+26"/>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-765"/>
        <location line="+16"/>
        <location line="+97"/>
        <location line="+16"/>
        <location line="+97"/>
        <location line="+16"/>
        <location line="+97"/>
        <location line="+16"/>
        <location line="+97"/>
        <location line="+16"/>
        <location line="+97"/>
        <location line="+16"/>
        <location line="+97"/>
        <location line="+16"/>
        <location line="+97"/>
        <location line="+16"/>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-775"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+113"/>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+113"/>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+113"/>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+113"/>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+113"/>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+113"/>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Timer 0:0:0 = continuous integration; RT time only valid in RNORmal / RCONtinuous mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/settings/FrmIntegrateT537Detail.cpp" line="+208"/>
        <source>Timer of element %1 (hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer of element %1 (minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer of element %1 (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
</context>
<context>
    <name>FrmIntegrateZ512Detail</name>
    <message>
        <location filename="../../work/wt-i18n/settings/FrmIntegrateZ512Detail.ui" line="+14"/>
        <source>Detail Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unified Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timer (H : M : S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+26"/>
        <location line="+29"/>
        <location line="+26"/>
        <location line="+26"/>
        <location line="+29"/>
        <location line="+26"/>
        <location line="+26"/>
        <location line="+29"/>
        <location line="+26"/>
        <location line="+26"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-282"/>
        <location line="+26"/>
        <location line="+55"/>
        <location line="+26"/>
        <location line="+55"/>
        <location line="+26"/>
        <location line="+55"/>
        <location line="+26"/>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-217"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+81"/>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+81"/>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+94"/>
        <source>0:0:0 means continuous integration, stop manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/settings/FrmIntegrateZ512Detail.cpp" line="+15"/>
        <source>Unify timer for all elements only; Independent mode is controlled on the main page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HVRT</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPerUnitProfile.cpp" line="+36"/>
        <source>Show voltage axes in per-unit (U/Eu). In p.u. mode, a 1.1 p.u. reference line and the GB/T standard voltage profile of the selected event are overlaid. Only affects voltage channels in the compare plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HVRT standard curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HVRT profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/hvrt/HVRT.cpp" line="+18"/>
        <source>voltage rise to(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Define rise (swell) event capture conditions (rise height and other parameters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rescan the current data for HVRT rise (swell) events using the configured conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export all detected HVRT rise (swell) events in the selected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please do the HVRT-test and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No HVRT event detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No events to export.
Click &quot;Scan events&quot; first to detect HVRT rise (swell) events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HVRT Event %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rise-to voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured rise voltage U1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rise height U1 (setting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+16"/>
        <source>Risen voltage channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-14"/>
        <source>No HVRT events detected.
Click &quot;Scan events&quot; first to detect rise (swell) events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No HVRT event detected. Click &apos;Calculate&apos; or raise the rise threshold (Edy).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/hvrt/session/HvrtScanParameters.cpp" line="+13"/>
        <source>Please confirm that the injection current is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the voltage rise to(V) is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the rated voltage is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the rated power is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the reference frequency is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Default</source>
        <translation type="unfinished">默认</translation>
    </message>
</context>
<context>
    <name>HarmonicBarWidget</name>
    <message>
        <location filename="../../work/wt-i18n/analysis/HarmonicBarWidget.cpp" line="+26"/>
        <source>No data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Harmonic amplitude (relative to fundamental)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HarmonicDialog</name>
    <message>
        <location filename="../../work/wt-i18n/analysis/HarmonicDialog.cpp" line="+50"/>
        <source>Enhanced harmonic analysis - bars / THD trend / interharmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Harmonic order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>THD window (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Step (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+17"/>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+17"/>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+16"/>
        <source>Relative to fundamental (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Phase angle (deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Harmonic bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>THD trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Interharmonic detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Channel: %1  Sample rate: %2 Hz  Mains ref: %3 Hz  Detected fundamental: %4 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Significant interharmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slight interharmonics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hdf5EventWriter</name>
    <message>
        <location filename="../../work/wt-i18n/store/Hdf5EventWriter.cpp" line="+103"/>
        <source>HDF5: cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>HDF5: failed to write root attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>HDF5: failed to write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>HDF5: failed to write the event list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HDF5: failed to write event_type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HDF5: failed to write event_timeStr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>HDF5: failed to create tRelMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>HDF5: failed to write tRelMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>HDF5: failed to create data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+7"/>
        <source>HDF5: failed to write data (possibly out of disk space; this file needs about %1 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../../work/wt-i18n/app/HelpWindow.ui" line="+6"/>
        <source> Lesser General Public License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>INSTRUCTIONS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlNesting</name>
    <message>
        <location filename="../../work/wt-i18n/editors/wordpad/HtmlNesting.cpp" line="+524"/>
        <source>its elements are nested more than %1 deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its tables are nested more than %1 deep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HvrtEventSettingsDialog</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/hvrt/HvrtEventSettingsDialog.cpp" line="+10"/>
        <source>HVRT event settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Define one or more rise (swell) event capture conditions. Each captured event is tagged with the matched condition, so different settings can be distinguished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rise to (V)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IecBus</name>
    <message>
        <location filename="../../work/wt-i18n/iec/link/IecBus.cpp" line="+160"/>
        <source>Communication busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Bus wait timed out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IecDiskStore</name>
    <message>
        <location filename="../../work/wt-i18n/iec/store/IecDiskStore.cpp" line="+167"/>
        <source>Cannot create data directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Less than 200 MB disk space left, cannot start recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The recording file %1 is being written by another program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IecModbus</name>
    <message>
        <location filename="../../work/wt-i18n/iec/link/IecModbus.cpp" line="+129"/>
        <source>Invalid IP or port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Too many registers for one write (%1, at most %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Communication busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+9"/>
        <location line="+149"/>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Response timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/link/IecReplyReader.cpp" line="+92"/>
        <source>CRC check failed, frame discarded</source>
        <translation>CRC 校验失败，该帧已丢弃</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Reply does not match the request, frame discarded</source>
        <translation>应答与请求不符，该帧已丢弃</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Got function 0x%1, expected 0x%2, frame discarded</source>
        <translation>收到功能码 0x%1，应为 0x%2，该帧已丢弃</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The meter&apos;s reply holds no registers</source>
        <translation>仪表应答中没有寄存器数据</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Meter exception, function 0x%1 code 0x%2</source>
        <translation>仪表异常应答，功能码 0x%1，异常码 0x%2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>reply of %1 registers, %2 asked</source>
        <translation>应答 %1 个寄存器，请求 %2 个</translation>
    </message>
</context>
<context>
    <name>IecReport</name>
    <message>
        <location filename="../../work/wt-i18n/iec/report/IecFlickerReport.cpp" line="+124"/>
        <source>The meter holds no records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meter recorded %1 entries, %2 read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries in total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, all listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dc status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dmax status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tmax status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pst status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plt status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&lt;h1&gt;IEC Flicker Test Report&lt;/h1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Partial test: %1 of %2 records read; the results below are not a complete verdict.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/iec/report/IecHarmonicsReport.cpp" line="+96"/>
        <location line="+1"/>
        <source>Test overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/iec/report/IecHarmonicsReport.cpp" line="+2"/>
        <source>Mains frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mains voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated voltage Un</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pst interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/report/IecHarmonicsReport.cpp" line="+1"/>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Result summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Item</source>
        <translation type="unfinished">项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/report/IecHarmonicsReport.cpp" line="-65"/>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Over-limit count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;b&gt;Fail&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;b&gt;No overall conclusion&lt;/b&gt; (the meter holds no flicker records)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Partial test, failed so far&lt;/b&gt; (%1 over the limit, %2 entries; not a complete verdict)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&lt;b&gt;Partial test: no overall conclusion&lt;/b&gt; (none over the limit in the records read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Overall conclusion: Fail&lt;/b&gt; (%1 over the limit, %2 entries)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;No overall conclusion&lt;/b&gt; (Plt has no value: it needs %1 records, the test has %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Overall conclusion: Pass&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Record details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>IEC Flicker Test Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/report/IecHarmonicsReport.cpp" line="+0"/>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../work/wt-i18n/iec/report/IecReportCharts.cpp" line="+206"/>
        <source>Harmonic order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average content (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum content (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonic content rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;b&gt;1 (fundamental)&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;h1&gt;IEC Harmonic Test Report&lt;/h1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No test data: the meter holds no harmonics test (it was reset or has run none); no value below is a test result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Partial test: the values below were read before the test ended; they are not the test&apos;s final result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Partial test: the test was stopped after %1 of its %2; the values below are not those of the whole test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start time</source>
        <translation type="unfinished">开始时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Live waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harmonic content distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage harmonic average content distribution (fundamental average %1 V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Current harmonic average content distribution (fundamental average %1 A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voltage RMS (U_RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current RMS (I_RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current peak (I_pk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active power (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apparent power (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power factor (PF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage frequency (f_U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current frequency (f_I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Power parameters during the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Total harmonic distortion (voltage THD-U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total harmonic content (voltage THC-U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial odd harmonic content (voltage POHC-U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total harmonic distortion (current THD-I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total harmonic content (current THC-I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial odd harmonic content (current POHC-I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Harmonic summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voltage harmonic details (average / maximum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage harmonic details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current harmonic details (average / maximum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current harmonic details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>IEC Harmonic Test Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/report/IecReportBlocks.cpp" line="+82"/>
        <source>&lt;p class=&quot;cap&quot;&gt;Table %1&amp;nbsp;&amp;nbsp;%2&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;p class=&quot;fig&quot;&gt;Figure %1&amp;nbsp;&amp;nbsp;%2&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Generated: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/report/IecReportCharts.cpp" line="-103"/>
        <source>(no waveform data returned by the meter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Average / %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/report/IecReportOutput.cpp" line="+90"/>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No output file specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot create directory %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished">无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IEC_Harmonics_%1.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IEC_Flicker_%1.pdf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IecStoreWriter</name>
    <message>
        <location filename="../../work/wt-i18n/iec/store/IecStoreWriter.cpp" line="+241"/>
        <source>Cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <location filename="../../work/wt-i18n/editors/wordpad/ImageDialog.cpp" line="+40"/>
        <source>Edit image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Insert image</source>
        <translation type="unfinished">插入图片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keep aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Align left</source>
        <translation type="unfinished">左对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align right</source>
        <translation type="unfinished">右对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Align:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset</source>
        <translation type="unfinished">复位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageTextEdit</name>
    <message>
        <location filename="../../work/wt-i18n/editors/wordpad/ImageTextEdit.cpp" line="+82"/>
        <location line="+19"/>
        <source>Qt Word-like Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Cannot paste this content:
%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot drop this content here:
%1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterharmonicWidget</name>
    <message>
        <location filename="../../work/wt-i18n/analysis/InterharmonicWidget.cpp" line="+26"/>
        <source>No interharmonic component detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Interharmonic amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemSetupCommand</name>
    <message>
        <location filename="../../work/wt-i18n/views/paramtree/ItemSetupCommand.cpp" line="+23"/>
        <source>a leading &quot;%1&quot;, which starts a command of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The SCPI text &quot;%1&quot; holds %2 and cannot be sent to the analyser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LVRT</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPerUnitProfile.cpp" line="-12"/>
        <source>Show voltage axes in per-unit (U/Eu). In p.u. mode, a 0.9 p.u. reference line and the GB/T standard voltage profile of the selected event are overlaid. Only affects voltage channels in the compare plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>LVRT standard curve (GB/T 37408)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GB profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/lvrt/LVRT.cpp" line="+20"/>
        <source>voltage drop to(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Define drop-event capture conditions (drop depth and other parameters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rescan the current data for LVRT drop events using the configured conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export all detected LVRT drop events in the selected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please do the LVRT-test and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No LVRT event detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No events to export.
Click &quot;Scan events&quot; first to detect LVRT drop events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LVRT Event %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop-to voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured dip voltage U1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop depth U1 (setting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/lvrt/LvrtEventList.cpp" line="+19"/>
        <source>Dropped voltage channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No LVRT events detected.
Click &quot;Scan events&quot; first to detect drop events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/lvrt/LvrtEventList.cpp" line="+2"/>
        <source>No LVRT event detected. Click &apos;Calculate&apos; or lower the drop threshold (Edy).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/lvrt/session/LvrtScanParameters.cpp" line="+13"/>
        <source>Please confirm that the injection current is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the voltage drop to(V) is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the rated voltage is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the rated power is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the reference frequency is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Default</source>
        <translation type="unfinished">默认</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/session/LvrtDataExport.cpp" line="+32"/>
        <source>Cannot open HDF5 file:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No data in selected range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot create file:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Failed to write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Failed to write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading the recording failed at sample %1; the export stopped there.
%2 rows were written before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/LvrtReportActions.cpp" line="+73"/>
        <location line="+22"/>
        <source>Notice</source>
        <translation type="unfinished">注意</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Please finish a test before generating a report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save File</source>
        <translation type="unfinished">保存文件</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The report template cannot be loaded:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
</context>
<context>
    <name>LinkPageFrame</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/link/LinkPageFrame.cpp" line="+80"/>
        <location line="+53"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+60"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Failed to read the instrument channel parameters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The capture lost data: %1 bytes that started no frame were skipped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LvrtEventSettingsDialog</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/lvrt/LvrtEventSettingsDialog.cpp" line="+8"/>
        <source>LVRT event settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Define one or more drop-event capture conditions. Each captured event is tagged with the matched condition, so different settings can be distinguished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drop to (V)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LvrtStoreWorker</name>
    <message>
        <location filename="../../work/wt-i18n/store/LvrtStoreWorker.cpp" line="+161"/>
        <source>Cannot create the recording file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Writing to the recording file failed; some samples are missing:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+100"/>
        <source>The events could not be written to the recording file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/store/LvrtStoreWorkerImport.cpp" line="+29"/>
        <source>The file is corrupted or is not a valid H5 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Not enough memory to import %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The RMS data of this file hold one value per block of 64 samples, a format that cannot be imported:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Import finished (fast cache recovery)! Elapsed %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Import finished! Elapsed %1 s
Raw data: %2 points
RMS data: %3 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No data loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot open file for writing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cache repaired and written to H5: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to write cache to H5 (see log)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../work/wt-i18n/app/MainWindow.ui" line="+14"/>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/app/MainWindow.cpp" line="+116"/>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/app/MainWindowProject.cpp" line="+71"/>
        <location line="+4"/>
        <location line="+47"/>
        <source>MORVANE</source>
        <translation>MORVANE</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Project </source>
        <translation> 项目 </translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+4"/>
        <source>Equip</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart software to take effect</source>
        <translation>重启软件后生效</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Select Output Directory</source>
        <translation>选择输出目录</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Output Directory</source>
        <translation>输出目录</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Output files will be saved to:</source>
        <translation>输出文件将保存到：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The selected directory is not available:</source>
        <translation>所选目录不可用：</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Equipments List</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../work/wt-i18n/app/MainWindowEquipment.cpp" line="+90"/>
        <location line="+4"/>
        <source>equip</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/app/MainWindowTests.cpp" line="+100"/>
        <location line="+3"/>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+36"/>
        <location filename="../../work/wt-i18n/app/MainWindowEquipment.cpp" line="-8"/>
        <location line="+11"/>
        <source>Data view</source>
        <translation>数据视图</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set  parameters</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Notice</source>
        <translation>注意</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to close the test program?</source>
        <translation>确定要关闭测试程序吗？</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/app/MainWindowEquipment.cpp" line="-64"/>
        <source>Equip-Wizard Page</source>
        <translation>设备向导</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/app/MainWindowProject.cpp" line="-71"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>file save failed</source>
        <translation>文件保存失败</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save OK!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/app/ProjectSaveDialog.cpp" line="+18"/>
        <source>project file(*.mv)</source>
        <translation>项目文件(*.mv)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Open project,OK</source>
        <translation>打开项目成功</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>file load failed</source>
        <translation>文件加载失败</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/app/MainWindowViews.cpp" line="+193"/>
        <location line="+32"/>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Script-parameters</source>
        <translation>脚本参数</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+58"/>
        <source>Open Csv file,OK!</source>
        <translation>打开 CSV 文件成功！</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+27"/>
        <source>Open csv file</source>
        <translation>打开 CSV 文件</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/app/ProjectSaveDialog.cpp" line="+12"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operate</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Equip</source>
        <translation>新建设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Test</source>
        <translation>新建测试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consolidation view</source>
        <translation>合并视图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV curve</source>
        <translation>CSV 曲线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV interpolation</source>
        <translation>CSV 插值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV harmonic</source>
        <translation>CSV 谐波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile</source>
        <translation>平铺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stacking</source>
        <translation>层叠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instrument bar</source>
        <translation>仪器栏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Equip</source>
        <translation>显示设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Equip</source>
        <translation>隐藏设备</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect all</source>
        <translation>全部连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnect all</source>
        <translation>全部断开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start collect</source>
        <translation>开始采集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop collect</source>
        <translation>停止采集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equip property</source>
        <translation>设备属性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel property</source>
        <translation>通道属性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi view</source>
        <translation>多仪器视图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aggregation view</source>
        <translation>汇总视图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration view</source>
        <translation>组态视图</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editors</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word pad</source>
        <translation>文字编辑器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spreadsheet</source>
        <translation>电子表格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output path</source>
        <translation>输出路径</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Developer</source>
        <translation>开发者</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count code</source>
        <translation>代码统计</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statement</source>
        <translation>声明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>主页</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instrument</source>
        <translation>仪器</translation>
    </message>
</context>
<context>
    <name>MatWriter</name>
    <message>
        <location filename="../../work/wt-i18n/store/MatPlotScript.cpp" line="+42"/>
        <source>%% Generated by VodEvu: list the events and plot their waveforms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%% Usage: put this file next to the .mat, then run plot_events in MATLAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>fprintf(&apos;%d event(s) (channels %d, sample rate %g Hz)\n&apos;, n, S.nChannels, S.fs);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    fprintf(&apos;  #%d  %-12s  severity=%.0f  start sample=%.0f  duration=%.1f ms  %s\n&apos;, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%% Event labels for interactive selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sel = listdlg(&apos;ListString&apos;, labels, &apos;Name&apos;, &apos;Select events&apos;, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    &apos;PromptString&apos;, &apos;Events to plot (multiple allowed):&apos;, &apos;ListSize&apos;, [440 280]);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>        fprintf(&apos;event %d has no waveform data (read failed during export)\n&apos;, k);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>    u = 1:2:12;    %% voltage U1..U6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    i = 2:2:12;    %% current I1..I6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>    ylabel(&apos;Voltage&apos;); title(labels{k});</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>    ylabel(&apos;Current&apos;);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>    ylabel(&apos;RMS voltage&apos;);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>    ylabel(&apos;RMS current&apos;); xlabel(&apos;Time relative to trigger (ms)&apos;);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished">无法写入 %1：%2</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/store/MatWriter.cpp" line="+111"/>
        <source>HDF5: failed to write data (possibly out of disk space; this file needs about %1 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>HDF5: cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HDF5: failed to write scalar variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>HDF5: failed to write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>HDF5: failed to write the event list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HDF5: failed to write evType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HDF5: failed to write evTimeStr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>HDF5: failed to create tRelMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>HDF5: failed to write tRelMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>HDF5: failed to create data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HDF5: failed to write the MATLAB_class attribute of data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Cannot write the MAT file header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotorPage</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/MotorCurves.cpp" line="+106"/>
        <source>Please select the curve color</source>
        <translation>请选择曲线颜色</translation>
    </message>
    <message>
        <location line="+142"/>
        <location filename="../../work/wt-i18n/ui/test/motor/MotorDataExport.cpp" line="+75"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/MotorDataExport.cpp" line="-16"/>
        <location line="+45"/>
        <source> Export failed!</source>
        <translation> 导出失败！</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+45"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>file (*.csv)</source>
        <translation>文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed!</source>
        <translation>失败！</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/MotorPageFrame.cpp" line="+61"/>
        <location filename="../../work/wt-i18n/ui/test/motor/MotorRetrievalView.cpp" line="+70"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time (s)</source>
        <translation>时间 (s)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Drag and Drop or Double click</source>
        <translation>拖放或双击</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set mode</source>
        <translation>设置模式</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+73"/>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CallWave</source>
        <translation>调取波形</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear curve</source>
        <translation>清除曲线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>equip</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>T/time</source>
        <translation>T/时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Call State</source>
        <translation>调取状态</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remote port setting error, please re-enter</source>
        <translation>远程端口设置错误，请重新输入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The remote IP setting is incorrect, please re-enter.</source>
        <translation>远程 IP 设置不正确，请重新输入。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connection timed out or server not started!</source>
        <translation>连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The server is disconnected, please check!</source>
        <translation>服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../work/wt-i18n/ui/test/motor/MotorRetrievalView.cpp" line="+34"/>
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation>连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Startup failed, please check and try again!</source>
        <translation>启动失败，请检查后重试！</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reset will clear the status and recorded data, are you sure?</source>
        <translation>复位将清除状态和已记录的数据，确定吗？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset,OK!</source>
        <translation>复位成功！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set ,OK!</source>
        <translation>设置成功！</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+28"/>
        <source>Please connect and try again!</source>
        <translation>请连接后重试！</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Call State,success!</source>
        <translation>调取状态成功！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Call State,failed!</source>
        <translation>调取状态失败！</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/MotorPageTraits.cpp" line="+16"/>
        <source>Transient test</source>
        <translation>暂态测试</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/MotorPageTraits.h" line="+37"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/MotorRetrievalView.cpp" line="-71"/>
        <source>Call %1_data---</source>
        <translation>调取 %1_数据---</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data processing... please wait</source>
        <translation>数据处理中……请稍候</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The measurement duration failed, possibly because the %1 test was not conducted. Please retry!</source>
        <translation>读取测量时长失败，可能尚未进行 %1 测试，请重试！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Test call failed, possibly no %1 test has been conducted, please try again!</source>
        <translation>测试调取失败，可能尚未进行 %1 测试，请重试！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The analyser reports %1 values per trace, more than a test of %2 s can have recorded (at most %3); nothing was fetched.</source>
        <translation>功率分析仪报告每条曲线 %1 个值，超过 %2 s 测试可能记录的数量（最多 %3）；未调取任何数据。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The trace of %1 came with the scale factor %2, which cannot scale its samples; the retrieval was ended.</source>
        <translation>%1 的曲线带有比例系数 %2，无法换算其采样值；调取已终止。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Call</source>
        <translation>调取</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Call %1_data...</source>
        <translation>调取 %1_数据……</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+15"/>
        <source>Call %1_data</source>
        <translation>调取 %1_数据</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/MotorRetrievalView.h" line="+37"/>
        <source>,OK!</source>
        <translation>，成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>,failed!</source>
        <translation>，失败！</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/RecWave.cpp" line="+102"/>
        <source>,failed</source>
        <translation>，失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recwave</source>
        <translation>录波</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/Rlocked.cpp" line="+97"/>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../work/wt-i18n/ui/test/motor/Startup.cpp" line="+214"/>
        <source>,success!</source>
        <translation>，成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locked rotor</source>
        <translation>堵转</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/Startup.cpp" line="+1"/>
        <source>,Failed!</source>
        <translation>，失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/datRecord.cpp" line="+100"/>
        <source>Data logging</source>
        <translation>数据记录</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/volStore.cpp" line="+100"/>
        <source>Voltage storage</source>
        <translation>电压存储</translation>
    </message>
</context>
<context>
    <name>PageToolBar</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/PageToolBar.cpp" line="+32"/>
        <source> IP_addr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connect</source>
        <translation type="unfinished">连接</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Data management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save data as</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelEquipment</name>
    <message>
        <location filename="../../work/wt-i18n/app/PanelEquipment.cpp" line="+15"/>
        <source>New Equip</source>
        <translation type="unfinished">新建设备</translation>
    </message>
</context>
<context>
    <name>PanelIec</name>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecCharts.cpp" line="+204"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="+296"/>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecLayout.cpp" line="+124"/>
        <location line="+31"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="+51"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="+447"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="+205"/>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="-38"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="+42"/>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="-29"/>
        <location line="+29"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionFollow.cpp" line="+380"/>
        <location line="+30"/>
        <source>Order %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="-207"/>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecExport.cpp" line="+140"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="+62"/>
        <source>Record %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecControl.cpp" line="+105"/>
        <source>Not recording · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+190"/>
        <location line="+521"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionFollow.cpp" line="-3"/>
        <source>— / — min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-497"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="+59"/>
        <source>Unit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+328"/>
        <location line="+3"/>
        <location line="+2"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location line="-333"/>
        <location line="+316"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="-329"/>
        <source>Start acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-315"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionLink.cpp" line="+113"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="+3"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionLink.cpp" line="+0"/>
        <source>Stop acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="+29"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionLink.cpp" line="-48"/>
        <location line="+91"/>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="+184"/>
        <source>Collected 00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+125"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecExport.cpp" line="+151"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="+58"/>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="-146"/>
        <source>Data source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecLayout.cpp" line="-31"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="+48"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="+9"/>
        <source>Record index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="-1"/>
        <source>Block index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="-96"/>
        <source>Connect</source>
        <translation type="unfinished">连接</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 (%2 running)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (not connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is in progress — stop it before starting %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecLayout.cpp" line="-7"/>
        <location line="+30"/>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not started · press &quot;Start&quot; to begin acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change &quot;Record index&quot; or use &quot;Prev/Next&quot; to read a record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Waveform page fixed at %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Editable after stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Collected %1:%2:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+13"/>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionTick.cpp" line="+158"/>
        <source>Connected · acquiring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionFollow.cpp" line="-314"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionLink.cpp" line="-115"/>
        <location line="+24"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionNormal.cpp" line="+57"/>
        <source>Connected</source>
        <translation type="unfinished">已连接</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecExport.cpp" line="-232"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionExport.cpp" line="+26"/>
        <source>Cannot write file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A previous export is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="+29"/>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+193"/>
        <location line="+6"/>
        <location line="+18"/>
        <location line="+19"/>
        <location line="+15"/>
        <location line="+21"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionExport.cpp" line="+417"/>
        <location line="+70"/>
        <source>Export trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-270"/>
        <location line="+2"/>
        <location line="+316"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionExport.cpp" line="-291"/>
        <source>Export waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-316"/>
        <source>Export spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+83"/>
        <location line="+7"/>
        <location line="+212"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecExportDialogs.cpp" line="+87"/>
        <location line="+3"/>
        <location line="+10"/>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecSettings.cpp" line="+87"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionLink.cpp" line="+45"/>
        <location line="+69"/>
        <location line="+5"/>
        <location line="+16"/>
        <location line="+61"/>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionRaw.cpp" line="+114"/>
        <location line="+6"/>
        <location line="+24"/>
        <location line="+30"/>
        <source>Notice</source>
        <translation type="unfinished">注意</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>Export current matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+135"/>
        <location line="+101"/>
        <location line="+74"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionExport.cpp" line="-141"/>
        <location line="+335"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionLink.cpp" line="-239"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Exported · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+151"/>
        <source>Export time,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Harmonics order 1–40 (voltage + current)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecFunctionTable.cpp" line="+109"/>
        <location line="+10"/>
        <source>Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Real-time waveform (voltage + current)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecFunctionTable.cpp" line="-69"/>
        <location line="+66"/>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 Hz spectrum (5–2500 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groups / subgroups (order 1–50)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecFunctionTable.cpp" line="-3"/>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No data on this page yet — wait until a frame is acquired before exporting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+36"/>
        <source>Export %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+57"/>
        <source>Unit %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-56"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecExportDialogs.cpp" line="+46"/>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Three indices (THD / THC / POHC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extra: power quantities (16 items × real-time/average/min/max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecExportDialogs.cpp" line="-95"/>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+224"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecExportDialogs.cpp" line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-198"/>
        <source>Export complete · Unit %1 · %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No trend data yet.

One history entry is recorded per round during acquisition — wait a few seconds before exporting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No records have been written in this acquisition yet.

Press &quot;Start acquisition&quot; first and export after the data is written to disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Exported trend · %1 quantities × %2 units · %3 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There are no records in this range.

Records of this acquisition span %1 – %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Exported waveform · Unit %1 · voltage %2 pts / current %3 pts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecExportDialogs.cpp" line="+34"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecReport.cpp" line="+87"/>
        <source>Please &quot;Connect&quot; the instrument first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot read the instrument status group EF10H — record count unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No records in the instrument yet — run an IEC harmonics test first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionExport.cpp" line="-290"/>
        <source>Export harmonic records · Unit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionExport.cpp" line="-17"/>
        <location line="+9"/>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All (1 – %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+227"/>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-207"/>
        <source>Harmonic data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One row per record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power snapshot (%1 items)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>U / I RMS, power, frequency, crest factor, phase angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Indices (6 items)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>U / I THD, THC, POHC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harmonic detail (%1 items)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>U / I orders 1 – %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage / current waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 points per record · voltage / current in two columns ordered by record index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Record %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 · time unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select at least one export item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 records · %2 columns, about %3 s, cancellable at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 records · %2 points each, about %3 s, cancellable at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Recorded waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Harmonic records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export recorded waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export harmonic records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Time range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All data (%1 in total)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Currently shown on the chart (%1 in total)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Currently shown on the chart (same as above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Currently shown on the chart (no data yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The chart shows at most the last %1; use &quot;All data&quot; above for earlier data or use &quot;Custom time range&quot; below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Custom time range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Current (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All (%1 items)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+80"/>
        <source>%1 quantities × %2 units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will export %1 columns: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid range: the end time must be later than the start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecLayout.cpp" line="-98"/>
        <location line="+50"/>
        <location line="+25"/>
        <location line="+31"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="-164"/>
        <location line="+18"/>
        <source>Harmonic order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+43"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="-154"/>
        <location line="+14"/>
        <location line="+23"/>
        <location line="+28"/>
        <location line="+70"/>
        <location line="+6"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecFunctionTable.cpp" line="-62"/>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+44"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="-137"/>
        <location line="+11"/>
        <location line="+23"/>
        <location line="+27"/>
        <location line="+70"/>
        <location line="+6"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecFunctionTable.cpp" line="+0"/>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-43"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="+280"/>
        <source>Harmonic groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="+0"/>
        <source>Harmonic subgroups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="+1"/>
        <source>Interharmonic groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="+0"/>
        <source>Interharmonic subgroups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="+30"/>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="-28"/>
        <location line="+11"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="-17"/>
        <source>Harmonic magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="-11"/>
        <location line="+11"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="+0"/>
        <source>Harmonic content rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+7"/>
        <location line="+5"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecNormal.cpp" line="+101"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="-152"/>
        <location line="+18"/>
        <location line="+21"/>
        <location line="+26"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="-23"/>
        <location line="+89"/>
        <location line="+11"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionExport.cpp" line="+2"/>
        <source>Voltage (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+36"/>
        <location line="+7"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecNormal.cpp" line="+2"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="-61"/>
        <location line="+15"/>
        <location line="+21"/>
        <location line="+25"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="-99"/>
        <location line="+88"/>
        <location line="+11"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionExport.cpp" line="+0"/>
        <source>Current (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-41"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecNormal.cpp" line="-1"/>
        <source>Instantaneous voltage (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Reading waveform…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+30"/>
        <source>Not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+32"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="-66"/>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="+0"/>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Flicker quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Voltage U [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flicker trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecNormal.cpp" line="+2"/>
        <source>Instantaneous current (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Current I [A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecNormal.cpp" line="-37"/>
        <source>Unit %1 voltage (V) waveform · stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit %1 current (A) waveform · stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 · no waveform data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acquisition not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has no waveform data (only units 1–8 have waveform blocks), please choose another unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unit %1 waveform returns 83 02 — no longer read in this session; switch unit or restart acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unit %1 · no %2 data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit %1 %2 waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <source>No records written in this acquisition yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No %1 data in this range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecTexts.cpp" line="+37"/>
        <location line="+10"/>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecTexts.cpp" line="+10"/>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecTexts.cpp" line="-19"/>
        <location line="+18"/>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecTexts.cpp" line="-16"/>
        <location line="+11"/>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecTexts.cpp" line="+1"/>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review · %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1-minute average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="-194"/>
        <location line="+123"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trend · %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (no response)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecFunctionTable.cpp" line="+56"/>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+134"/>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording stopped · 4 GB limit reached · %1 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording failed · disk write error (acquisition unaffected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording · %1 · %2 records · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · %1 lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecReport.cpp" line="+8"/>
        <source>Collecting report data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This report release covers IEC harmonics only — switch &quot;Function&quot; to IEC harmonics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+75"/>
        <location line="+79"/>
        <source>Report data collection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-153"/>
        <source>Cannot read the &quot;average harmonics&quot; block EF40 — the report needs at least this block.
Instrument returned: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+76"/>
        <location line="+79"/>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Flicker reports are exported from the &quot;IEC flicker&quot; page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read the flicker settings group F100H — the report needs at least this block.
Instrument returned: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading the remaining flicker records %1 / %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Report data ready (%1 records)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No flicker records could be retrieved (from F130H, unit %1).
Instrument returned: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>There is no report for the current function (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+56"/>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="-258"/>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-43"/>
        <source>%1 · print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC flicker test report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC harmonics test report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report preview closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export IEC flicker test report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export IEC harmonics test report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionExport.cpp" line="+217"/>
        <location line="+28"/>
        <location line="+145"/>
        <source>Export cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecSettings.cpp" line="+0"/>
        <source>Normal data has no instrument settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings / register map — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Range / note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ULong enum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ULong hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ULong date+time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (setting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (status)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Mains frequency / IEC test duration / IEC record count can be edited directly in the parameter strip below the connection; changes are written to 10H immediately.
Use the toolbar buttons to start/stop/reset. Parameters are locked while a test is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecTrace.cpp" line="+22"/>
        <source> …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="+405"/>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecViews.cpp" line="-2"/>
        <source>Voltage spectrum · total %1 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Current spectrum · total %1 A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Voltage · order 1–50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current · order 1–50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecFunctionTable.cpp" line="+13"/>
        <source>Voltage waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecFunctionTable.cpp" line="+1"/>
        <source>Current waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recorded voltage waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recorded current waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Signed integer code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Frame check failed — the waveform may contain bad points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No data · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 [%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Voltage U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonic content rate %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 harmonics order 1–%2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Order 1 (fundamental)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="+72"/>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Flicker trend · Unit %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Flicker trend · Unit %1 · %2 · no records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/PanelIecWidgets.cpp" line="-495"/>
        <source>Note: select the RJ45 Ethernet port as the meter interface and Modbus-RTU as the protocol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source> IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source> Function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Reset</source>
        <translation type="unfinished">复位</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Print preview…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="-109"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionExport.cpp" line="-405"/>
        <location line="+12"/>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sample interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Editable after acquisition stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecFunctionTable.cpp" line="-16"/>
        <source>Real-time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The trend shows only the last 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The trend shows all data since this acquisition started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Include fundamental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shown on chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reset view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset Y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Content rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Command frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load current block frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Time (s)</source>
        <translation type="unfinished">时间 (s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message (HEX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/session/IecFunctionTable.cpp" line="-65"/>
        <source>Normal data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit 1 voltage waveform (units 1–8 on the waveform page)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+134"/>
        <source>Trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Quantity = all 9 parameters of the left matrix; the unit dropdown selects the column. The time axis replays the matrix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manual: 6810H–700FH / 7010H–780FH, 2048 points each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Real-time power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9 quantities per unit; columns without a response are hidden automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>IEC harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>A real-time power, 16 params × 4 groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B real-time harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B average harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B max harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C real-time waveform, 256 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D real-time waveform, 512 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E real-time waveform, 1024 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F recorded harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G recorded voltage waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H recorded current waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I all real-time data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J real-time 5 Hz spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J average 5 Hz spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J max 5 Hz spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K real-time groups/subgroups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K average groups/subgroups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K max groups/subgroups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Note B · order 1–40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 Hz spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One line per 5 Hz up to 2500 Hz; voltage on top, current below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage on top, current below. Group = energy summed around a harmonic; interharmonic = between two harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>512 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note D · 512 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+60"/>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Harmonics F/EF68H · voltage waveform G/EFA8H · current waveform H/EFB0H, record index 1–1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Power quantities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note A · 16 parameters × 4 groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>IEC flicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Record block, 20 records × 18 registers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records page: full-width record matrix (10 columns, value + status) with unit / paging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trend page: full-width trend chart; quantity = one of the 5 record-block values, X axis = record index, drawn from local data only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flicker records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All recorded entries; scroll to browse, up/down jumps 20 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/session/IecTexts.cpp" line="+92"/>
        <source>U%1rms (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I%1rms (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P%1 (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I%1pk (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S%1 (VA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PF%1 (λ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ufreq%1 (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ifreq%1 (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CfU%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CfI%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deg1 (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deg2 (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deg3 (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deg4 (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deg5 (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deg6 (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/session/IecCsv.cpp" line="-81"/>
        <source>U-THD (%)</source>
        <translation>电压总谐波畸变率 U-THD (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U-THC (V)</source>
        <translation>电压总谐波含量 U-THC (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U-POHC (V)</source>
        <translation>电压部分奇次谐波含量 U-POHC (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I-THD (%)</source>
        <translation>电流总谐波畸变率 I-THD (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I-THC (A)</source>
        <translation>电流总谐波含量 I-THC (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I-POHC (A)</source>
        <translation>电流部分奇次谐波含量 I-POHC (A)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>U order %1 (V)</source>
        <translation>电压 %1 次 (V)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I order %1 (A)</source>
        <translation>电流 %1 次 (A)</translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+33"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionExport.cpp" line="-8"/>
        <location line="+7"/>
        <source>Export time</source>
        <translation>导出时间</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Voltage points</source>
        <translation>电压点数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current points</source>
        <translation>电流点数</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+91"/>
        <source>Sample index</source>
        <translation>采样序号</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Data points</source>
        <translation>数据点数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quantities</source>
        <translation>物理量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units</source>
        <translation>单元</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Three indices</source>
        <translation>三项指标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit of measure</source>
        <translation>计量单位</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>IEC harmonics · order 1–40 · %1</source>
        <translation>IEC 谐波 · 1–40 次 · %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage magnitude (V)</source>
        <translation>电压幅值 (V)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Voltage content rate (%)</source>
        <translation>电压含有率 (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current magnitude (A)</source>
        <translation>电流幅值 (A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current content rate (%)</source>
        <translation>电流含有率 (%)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>IEC harmonics · real-time waveform · %1</source>
        <translation>IEC 谐波 · 实时波形 · %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>IEC harmonics · 5 Hz spectrum · %1</source>
        <translation>IEC 谐波 · 5 Hz 频谱 · %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>IEC harmonics · groups / subgroups · %1</source>
        <translation>IEC 谐波 · 谐波群 / 谐波子群 · %1</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionExport.cpp" line="-11"/>
        <source>IEC harmonic record export</source>
        <translation>IEC 谐波记录导出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record interval</source>
        <translation>记录间隔</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 ms (time column derived from the start time)</source>
        <translation>%1 ms（时间列由开始时间推算）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Points per record</source>
        <translation>每条记录点数</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exporting recorded waveform…</source>
        <translation>正在导出录波……</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting records…</source>
        <translation>正在导出记录……</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export recorded waveform · Unit %1</source>
        <translation>导出录波 · 单元 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+59"/>
        <location line="+84"/>
        <location line="+202"/>
        <source>Exporting · %1/%2</source>
        <translation>正在导出 · %1/%2</translation>
    </message>
    <message>
        <location line="-285"/>
        <source>Exporting</source>
        <translation>正在导出</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Exporting waveform…</source>
        <translation>正在导出波形……</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+222"/>
        <source>Exporting · 0/%1</source>
        <translation>正在导出 · 0/%1</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+31"/>
        <location line="+142"/>
        <source>Export failed · %1</source>
        <translation>导出失败 · %1</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+3"/>
        <location line="+28"/>
        <location line="+5"/>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Export failed · not a single unit waveform could be read</source>
        <translation>导出失败 · 未能读取任何单元的波形</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No waveform was read back for any of the %1 selected units.
Please confirm that these units have voltage / current wired, or check the link.</source>
        <translation>所选的 %1 个单元均未读回波形。
请确认这些单元已接入电压/电流，或检查通信链路。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export complete · %1 units OK, %2 failed · %3</source>
        <translation>导出完成 · %1 个单元成功，%2 个失败 · %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+36"/>
        <source>Export complete (with failures)</source>
        <translation>导出完成（有失败项）</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>%1 units OK, %2 failed (both columns are left empty for failed units).

%3</source>
        <translation>%1 个单元成功，%2 个失败（失败单元的两列留空）。

%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exported waveform · %1 units · %2</source>
        <translation>已导出波形 · %1 个单元 · %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+38"/>
        <source>Export complete</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Exported waveforms of %1 units.

%2</source>
        <translation>已导出 %1 个单元的波形。

%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export cancelled · %1 records read, nothing written</source>
        <translation>导出已取消 · 已读取 %1 条记录，未写入任何内容</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export failed · nothing could be read back</source>
        <translation>导出失败 · 未能读回任何数据</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 could not be read back — please confirm it still exists in the instrument.</source>
        <translation>记录 %1 无法读回——请确认仪器中仍存有该记录。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None of the %1 records could be read back.
Please confirm they still exist in the instrument or check the link.</source>
        <translation>%1 条记录均无法读回。
请确认仪器中仍存有这些记录，或检查通信链路。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export complete · %1 OK, %2 failed · %3</source>
        <translation>导出完成 · %1 条成功，%2 条失败 · %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 OK, %2 failed (failed items appear as — in the CSV).

%3</source>
        <translation>%1 条成功，%2 条失败（失败项在 CSV 中显示为 —）。

%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exported record %1 · %2</source>
        <translation>已导出记录 %1 · %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export complete · %1 records · %2</source>
        <translation>导出完成 · %1 条记录 · %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exported %2 %3 of unit %1.

%4</source>
        <translation>已导出单元 %1 的 %2 条%3。

%4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>recorded waveforms</source>
        <translation>录波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>records</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Exporting trend…</source>
        <translation>正在导出趋势……</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Exported trend · %1 rows · %2</source>
        <translation>已导出趋势 · %1 行 · %2</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionFollow.cpp" line="-3"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionLink.cpp" line="+173"/>
        <source>%1 in progress · %2 cannot be started</source>
        <translation>%1 进行中 · 无法启动%2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Instrument started (front panel) · following acquisition</source>
        <translation>仪器已启动（前面板）· 跟随采集</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Instrument reset · previous data cleared</source>
        <translation>仪器已复位 · 先前数据已清除</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected · the previous test has finished, please reset first</source>
        <translation>已连接 · 上次测试已结束，请先复位</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+72"/>
        <source>Connected · instrument stopped</source>
        <translation>已连接 · 仪器已停止</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Instrument stopped, reading final values…</source>
        <translation>仪器已停止，正在读取最终值……</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Test finished · instrument stopped, please reset before starting again</source>
        <translation>测试结束 · 仪器已停止，请复位后再开始</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Status read failed · %1 · last known count %2</source>
        <translation>状态读取失败 · %1 · 最后已知计数 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionNormal.cpp" line="+148"/>
        <source>no response</source>
        <translation>无应答</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>%1 / %2 s</source>
        <translation>%1 / %2 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 / %2 h</source>
        <translation>%1 / %2 h</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 / %2 min</source>
        <translation>%1 / %2 min</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 / %2 records</source>
        <translation>%1 / %2 条记录</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionLink.cpp" line="-173"/>
        <source>Connection failed: %1</source>
        <translation>连接失败：%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Connected · %1</source>
        <translation>已连接 · %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Disconnected · please reconnect</source>
        <translation>已断开 · 请重新连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnected · %1 · please reconnect</source>
        <translation>已断开 · %1 · 请重新连接</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>All three functions share one communication link and cannot be switched during acquisition.
Please &quot;%1&quot; first.</source>
        <translation>三项功能共用一条通信链路，采集期间不能切换。
请先“%1”。</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Click &quot;Connect&quot; first</source>
        <translation>请先点击“连接”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect the instrument before starting acquisition.</source>
        <translation>开始采集前请先连接仪器。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The test has ended and the instrument no longer responds to start. Press &quot;Reset&quot; to clear the data first.</source>
        <translation>测试已结束，仪器不再响应启动。请先按“复位”清除数据。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is in progress; %2 cannot be started at the same time.
Please stop %1 first.</source>
        <translation>%1 正在进行；%2 不能同时启动。
请先停止%1。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Started</source>
        <translation>已启动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No response to the start control word (write frame format pending bench verification)</source>
        <translation>启动控制字无应答（写帧格式待台架验证）</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No response to the stop control word (write frame format pending bench verification)</source>
        <translation>停止控制字无应答（写帧格式待台架验证）</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionRaw.cpp" line="-60"/>
        <location line="+30"/>
        <source>Connect the instrument first.</source>
        <translation>请先连接仪器。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot reset during a test — stop it first.</source>
        <translation>测试期间不能复位——请先停止测试。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reset done</source>
        <translation>复位完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No response to the reset control word (write frame format pending bench verification)</source>
        <translation>复位控制字无应答（写帧格式待台架验证）</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionNormal.cpp" line="-173"/>
        <source>Acquiring…</source>
        <translation>正在采集……</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>reply of %1 registers, 18 required</source>
        <translation>应答 %1 个寄存器，需要 18 个</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopped · unit 1 invalid address</source>
        <translation>已停止 · 单元 1 地址无效</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Acquiring</source>
        <translation>正在采集</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Acquisition failed · %1</source>
        <translation>采集失败 · %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Recording failed: %1</source>
        <translation>记录失败：%1</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionRaw.cpp" line="-93"/>
        <source>The command frame is not hexadecimal: &quot;%1&quot; is not a hex digit.</source>
        <translation>命令帧不是十六进制：“%1”不是十六进制数字。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The command frame has an odd number of hex digits; each byte takes two.</source>
        <translation>命令帧的十六进制位数为奇数；每个字节需两位。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter a complete command frame.</source>
        <translation>请输入完整的命令帧。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Exception response: function code 0x%1, exception code 0x%2</source>
        <translation>异常应答：功能码 0x%1，异常码 0x%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write response: echoed address %1 / count %2, frame length %3 (expected 8)</source>
        <translation>写应答：回显地址 %1 / 数量 %2，帧长 %3（应为 8）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Non-standard response: block index %1, register count %2, data %3 bytes, frame length %4 (expected %5)</source>
        <translation>非标准应答：块序号 %1，寄存器数 %2，数据 %3 字节，帧长 %4（应为 %5）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  First value %1</source>
        <translation>  首个值 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard Modbus response: byte count %1, frame length %2</source>
        <translation>标准 Modbus 应答：字节数 %1，帧长 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  CRC OK</source>
        <translation>  CRC 正确</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>  CRC error</source>
        <translation>  CRC 错误</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>No valid response: %1</source>
        <translation>无有效应答：%1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Diagnostics: page info at 0000H is unreadable — the instrument is not on Modbus (protocol?) or the address is not recognized</source>
        <translation>诊断：0000H 处的页面信息无法读取——仪器未使用 Modbus（协议？）或地址未被识别</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Diagnostics: page info 0000H = 0x%1 (page %2%3) · 1000H %4</source>
        <translation>诊断：页面信息 0000H = 0x%1（页 %2%3）· 1000H %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> · locked</source>
        <translation> · 已锁定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response OK</source>
        <translation>应答正常</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No response — %1</source>
        <translation>无应答——%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The current tab has no matching register block.</source>
        <translation>当前选项卡没有对应的寄存器块。</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionRead.cpp" line="+174"/>
        <source>Instrument exception response 0x%1</source>
        <translation>仪器异常应答 0x%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Response frame is only %1 bytes, %2 required</source>
        <translation>应答帧只有 %1 字节，需要 %2 字节</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionSettings.cpp" line="+66"/>
        <source>&quot;%1&quot; is a status value and cannot be written</source>
        <translation>“%1”是状态值，不能写入</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; needs a number</source>
        <translation>“%1”需要数字</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is outside the range %2 – %3 of &quot;%4&quot;</source>
        <translation>%1 超出“%4”的范围 %2 – %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; takes whole numbers only, not %2</source>
        <translation>“%1”只接受整数，不接受 %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Connect the instrument before changing settings</source>
        <translation>修改设置前请先连接仪器</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A test is in progress — stop it before changing settings</source>
        <translation>测试正在进行——修改设置前请先停止</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not written: %1</source>
        <translation>未写入：%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Set &quot;%1&quot; to %2</source>
        <translation>已将“%1”设为 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set &quot;%1&quot;: %2</source>
        <translation>设置“%1”失败：%2</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionTick.cpp" line="-9"/>
        <source>Instrument reset (front panel) · previous data cleared</source>
        <translation>仪器已复位（前面板）· 先前数据已清除</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/panel/session/IecSessionWave.cpp" line="+80"/>
        <location line="+10"/>
        <source>Waveform %1H no response: %2 bytes. %3</source>
        <translation>波形 %1H 无应答：%2 字节。%3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unit %1 waveform is all zeros (unit not wired?)</source>
        <translation>单元 %1 的波形全为零（单元未接线？）</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Unit %1 waveform address (block %2H) returns 83 02 — this unit is skipped for the rest of the session</source>
        <translation>单元 %1 的波形地址（块 %2H）返回 83 02——本次会话其余时间跳过该单元</translation>
    </message>
</context>
<context>
    <name>PanelTest</name>
    <message>
        <location filename="../../work/wt-i18n/app/PanelTest.cpp" line="+17"/>
        <source>New Test</source>
        <translation type="unfinished">新建测试</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Display</source>
        <translation type="unfinished">显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterGroup</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/ParameterGroup.cpp" line="+21"/>
        <source>Reactive current injection(A)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhasorDialog</name>
    <message>
        <location filename="../../work/wt-i18n/analysis/PhasorDialog.cpp" line="+10"/>
        <source>Phasor diagram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhasorWidget</name>
    <message>
        <location filename="../../work/wt-i18n/analysis/PhasorWidget.cpp" line="+68"/>
        <source>Phasor diagram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotPicture</name>
    <message>
        <location filename="../../work/wt-i18n/toolkit/plot/PlotPicture.cpp" line="+35"/>
        <source>the picture could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerQuality</name>
    <message>
        <location filename="../../work/wt-i18n/iec/flicker/PowerQuality.cpp" line="+63"/>
        <source> IP_addr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+36"/>
        <source>Connect</source>
        <translation type="unfinished">连接</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation type="unfinished">打印</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connected</source>
        <translation type="unfinished">已连接</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+5"/>
        <location line="+12"/>
        <location line="+25"/>
        <location line="+137"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="-179"/>
        <source>Remote port setting error, please re-enter</source>
        <translation type="unfinished">远程端口设置错误，请重新输入</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The remote IP setting is incorrect, please re-enter.</source>
        <translation type="unfinished">远程 IP 设置不正确，请重新输入。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Connection timed out or server not started!</source>
        <translation type="unfinished">连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The server is disconnected, please check!</source>
        <translation type="unfinished">服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Notice</source>
        <translation type="unfinished">注意</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected to the analyser: press &quot;Connect&quot; first. %1 was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The report could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/flicker/PowerQualityReport.cpp" line="+30"/>
        <source>&lt;h1&gt;Power quality test report&lt;/h1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 results received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Power quality test report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerTest</name>
    <message>
        <location filename="../../work/wt-i18n/iec/flicker/PowerTest.ui" line="+6"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;电能质量分析&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;额定频率&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;数据通道&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;短时闪变间隔时间&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;测试已进行时间&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;测试状态控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>60Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CH2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CH3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CH4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CH5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CH6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;测试结果&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>获取测试长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取测试结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>导出测试结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DC[%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DC_STATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DMAX[%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DMAX_STATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TMAX[ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TMAX_STATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PST-1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PST_STATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PIT_STATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/flicker/FlickerForm.cpp" line="+35"/>
        <source>Enter the interval as a number of minutes; it was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/iec/flicker/PowerTest.cpp" line="+75"/>
        <source>powertest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save File</source>
        <translation type="unfinished">保存文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>file (*.csv)</source>
        <translation type="unfinished">文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Success!</source>
        <translation type="unfinished">成功！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed!</source>
        <translation type="unfinished">失败！</translation>
    </message>
</context>
<context>
    <name>PqEventExport</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/session/PqEventExport.cpp" line="+133"/>
        <source>#%1 window is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+68"/>
        <source>#%1 .cfg/.dat export failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>#%1 .cff export failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintedPdf</name>
    <message>
        <location filename="../../work/wt-i18n/libs/report/PrintedPdf.cpp" line="+47"/>
        <source>the PDF file could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The report could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropChannel</name>
    <message>
        <location filename="../../work/wt-i18n/views/sidepanels/PropChannel.cpp" line="+18"/>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Channel source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Channel color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropData</name>
    <message>
        <location filename="../../work/wt-i18n/views/sidepanels/PropData.cpp" line="+19"/>
        <source>Data-source</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropEquipment</name>
    <message>
        <location filename="../../work/wt-i18n/views/sidepanels/PropEquipment.cpp" line="+25"/>
        <source>Device settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiring settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAdvancedSetting</name>
    <message>
        <location filename="../../work/wt-i18n/views/sidepanels/QAdvancedSetting.cpp" line="+9"/>
        <source>General harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integration settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC &amp; Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommonSetting</name>
    <message>
        <location filename="../../work/wt-i18n/views/sidepanels/QCommonSetting.cpp" line="+17"/>
        <source>Configuration unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Line filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QEquipmentSetting</name>
    <message>
        <location filename="../../work/wt-i18n/views/sidepanels/QEquipmentSetting.cpp" line="+13"/>
        <source>Quick settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync integration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../work/wt-i18n/app/HelpWindow.cpp" line="+21"/>
        <source>(the full text is in /usr/share/common-licenses/%1 on Debian systems)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Zantor uses software of other parties. Their licences require the following notices to be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Qt is available under the GNU General Public License version 3, the GNU Lesser General Public License version 3 and commercial licence terms; its documentation is under the GNU Free Documentation License version 1.3. See https://www.qt.io/licensing/.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zantor is built with Qt %1 (running on Qt %2) under the LGPL, without changes to Qt&apos;s code. The full licence text follows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Licence: LGPL. Program: Zantor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GNU General Public License version 3 (GPL-3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BSD-style licence of The HDF Group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public domain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>MIT licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GNU Lesser General Public License version 2.1 with a static linking exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIT licence (style sheet), CC-BY 4.0 (images).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/app/MainWindowViews.cpp" line="-250"/>
        <source>Data-source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value</source>
        <translation type="unfinished">数值</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/app/ProjectArchive.cpp" line="+77"/>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not write %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+93"/>
        <source>Could not replace %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-71"/>
        <source>%1 is not a readable project file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+9"/>
        <location line="+15"/>
        <location line="+15"/>
        <location line="+13"/>
        <location line="+3"/>
        <source>%1 is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-53"/>
        <source>%1 expands to more than the %2 MB that may be written (free space and the limit for a project); nothing was extracted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not create %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <source>%1 holds an entry that points outside its folder: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+7"/>
        <source>Could not extract %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 is damaged: %2 holds more than it declares.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/app/main.cpp" line="+90"/>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/settings/ElementFormControls.cpp" line="+169"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/ExportRun.cpp" line="+14"/>
        <source>Data processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/Z512ChannelTree.cpp" line="+50"/>
        <source>Raw value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>RMS value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/ZeviR512Export.cpp" line="+35"/>
        <source>Save Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CSV Files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/motor/MotorDataExport.cpp" line="-64"/>
        <source>Export out curve</source>
        <translation type="unfinished">导出曲线</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Export Csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageSaveAs.cpp" line="+57"/>
        <source>No partial copy was left behind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/session/EventWindowExport.cpp" line="-105"/>
        <source>Window is empty (samples %1~%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Raw waveform read failed (samples %1~%2, %3 points; %4 floats needed, %5 read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RMS data read failed (samples %1~%2, %3 points; %4 floats needed, %5 read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/views/ViewRecording.cpp" line="+20"/>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Writing %1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/views/paramtree/ParamTreeXml.cpp" line="+111"/>
        <source>No parameter file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 does not load: line %2, column %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is larger than %2 MB: a parameter file is not that large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 nests its elements deeper than %2 levels (line %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds more than %2 elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Script-parameters</source>
        <translation type="unfinished">脚本参数</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>%1 is not written: the parameter tree is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is not written, it would not load again: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/store/H5FileCheck.cpp" line="+27"/>
        <source>No file selected.</source>
        <translation>未选择文件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File does not exist:
%1</source>
        <translation>文件不存在：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a regular file:
%1</source>
        <translation>不是普通文件：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File is empty (0 byte):
%1</source>
        <translation>文件为空（0 字节）：
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot read the file (it may be in use by another program, or permission denied):
%1</source>
        <translation>无法读取文件（可能被其他程序占用，或没有权限）：
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a valid HDF5 file:
%1</source>
        <translation>不是有效的 HDF5 文件：
%1</translation>
    </message>
</context>
<context>
    <name>QRangeSetting</name>
    <message>
        <location filename="../../work/wt-i18n/views/sidepanels/QRangeSetting.cpp" line="+23"/>
        <source>Configuration unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage auto range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current auto range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage sensor PT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current sensor PT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWiringSetting</name>
    <message>
        <location filename="../../work/wt-i18n/views/sidepanels/QWiringSetting.cpp" line="+20"/>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wiring mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure separately</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Qctr</name>
    <message>
        <location filename="../../work/wt-i18n/views/acquisition/Qctr.ui" line="+14"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Control</source>
        <translation type="unfinished">控制</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Communication：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tcp/Ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Display width(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sampling(/sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Para_definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../work/wt-i18n/views/acquisition/Qctr.cpp" line="+80"/>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../work/wt-i18n/views/acquisition/Qctr.cpp" line="+0"/>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>曲线控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>刷新端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>波特率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+84"/>
        <source>数据位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>校验位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>停止位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>自动适应Y轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>曲线图片导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/views/acquisition/Qctr.cpp" line="-44"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+95"/>
        <location line="+80"/>
        <source>Configuration file error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-51"/>
        <source>The SCPI text of %1 holds %2 and cannot be sent to the analyser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The parameter selection has changed, confirm to clear all curves and data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another device page of model %1 has changed &quot;%2&quot; since this page read it. Overwrite it with this page&apos;s selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select the curve color</source>
        <translation type="unfinished">请选择曲线颜色</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+21"/>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Add Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Group name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Starts with a non-digit, up to 12 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Please delete all parameters in this group and try again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Qdata</name>
    <message>
        <location filename="../../work/wt-i18n/instrument/Qdata.cpp" line="+114"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harmonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform-Extreme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drag &amp; Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation type="unfinished">数值</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Optional update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+35"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+32"/>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-30"/>
        <source>update ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampling mode: extreme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sampling mode: Extraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Duration(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/instrument/QdataViewers.cpp" line="+69"/>
        <source>Harmonic data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data source (harmonic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Waveform(Extract)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waveform(Extreme)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data-source</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtRPT</name>
    <message>
        <location filename="../../work/wt-i18n/libs/report/QtRPT.cpp" line="+52"/>
        <source>No report template is loaded</source>
        <translation>未加载报表模板</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No printer is available</source>
        <translation>没有可用的打印机</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Print preview</source>
        <translation type="unfinished">打印预览</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <location filename="../../work/wt-i18n/libs/propertybrowser/QtTreePropertyBrowser.cpp" line="+23"/>
        <source>Property</source>
        <translation type="unfinished">属性</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation type="unfinished">数值</translation>
    </message>
</context>
<context>
    <name>RangeLoaderBase</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/store/RangeLoaderBase.cpp" line="+22"/>
        <source>%1 samples, decimation %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the sample file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentFilesWidget</name>
    <message>
        <location filename="../../work/wt-i18n/toolkit/widgets/RecentFilesWidget.cpp" line="+13"/>
        <location line="+8"/>
        <source>Recent Files</source>
        <translation>最近的文件</translation>
    </message>
</context>
<context>
    <name>ReplacedFile</name>
    <message>
        <location filename="../../work/wt-i18n/editors/shared/ReplacedFile.cpp" line="+22"/>
        <source>the PDF file could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nothing was drawn into the PDF file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <location filename="../../work/wt-i18n/platform/ReplacingFile.cpp" line="+126"/>
        <source>a folder has that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>it is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the folder&apos;s temporary files are all in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-161"/>
        <location line="+180"/>
        <source>the device did not take the whole file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+5"/>
        <source>nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportHtmlWriter</name>
    <message>
        <location filename="../../work/wt-i18n/libs/report/ReportHtmlWriter.cpp" line="+146"/>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>ReportPainter</name>
    <message>
        <location filename="../../work/wt-i18n/libs/report/ReportPainter.cpp" line="+105"/>
        <source>The report has no page</source>
        <translation>报表没有页面</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot start painting the report</source>
        <translation>无法开始绘制报表</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot start page %1 of the report</source>
        <translation>无法开始报表第 %1 页</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The report could not be finished</source>
        <translation>报表无法完成</translation>
    </message>
</context>
<context>
    <name>ReportTemplateReader</name>
    <message>
        <location filename="../../work/wt-i18n/libs/report/ReportTemplateReader.cpp" line="+23"/>
        <source>Cannot open report template %1: %2</source>
        <translation>无法打开报表模板 %1：%2</translation>
    </message>
</context>
<context>
    <name>ResizableGridWidget</name>
    <message>
        <location filename="../../work/wt-i18n/editors/spreadsheet/ResizableGridWidget.cpp" line="+20"/>
        <source>Row %1, Col %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
</context>
<context>
    <name>RideThroughDrop</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughDrop.cpp" line="+74"/>
        <source>p.u.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RideThroughEventExport</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/session/RideThroughEventExport.cpp" line="+157"/>
        <source>#%1 window is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>#%1 raw waveform read failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>#%1 RMS data read failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>#%1 write failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>#%1 .cff write failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RideThroughEventSettingsDialog</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughEventSettingsDialog.cpp" line="+52"/>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rated U (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reactive I (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rated P (kW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Freq (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min dur (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+30"/>
        <source>Condition %1</source>
        <translation type="unfinished">条件 %1</translation>
    </message>
</context>
<context>
    <name>RideThroughPage</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPage.cpp" line="+72"/>
        <source>Type(Base)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type(RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageView.cpp" line="+264"/>
        <location line="+10"/>
        <source>Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Timing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageDataExport.cpp" line="+91"/>
        <source>Export out curve</source>
        <translation type="unfinished">导出曲线</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PrintView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Double-click to select color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rated Voltage(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated Power(kW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REF Frequency(Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Event settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show only events that matched the selected capture condition.
Event Summary and Export will then operate on the filtered set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughEventList.cpp" line="+429"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPage.cpp" line="+3"/>
        <source>All conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPage.cpp" line="+4"/>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick all events that pass the current filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untick all events that pass the current filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+624"/>
        <location line="+5"/>
        <source>Event Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate a summary report for the ticked events only.
Tick the checkbox in the first column of the event list to choose which events to summarize.
Each event gets its own page with the waveform covering its t0-t3 window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV (.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMTRADE(.cfg/.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MATLAB (.mat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDF5 (.h5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the event export format (default: COMTRADE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageExport.cpp" line="+61"/>
        <source>Export events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The duration kept before/after each event can be adjusted in the dialog:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>· COMTRADE: one .cfg/.dat pair per event (optionally also a 2013 .cff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>· MATLAB  : all events in one v7.3 .mat, plus a plot_events.m viewer script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>· HDF5    : all events in one native .h5 (h5py / pandas / HDFView)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>· CSV     : one waveform .csv per event, plus one .csv listing all events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageAcquisition.cpp" line="+48"/>
        <location line="+116"/>
        <location line="+49"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>Connected</source>
        <translation type="unfinished">已连接</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation type="unfinished">连接</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+6"/>
        <location line="+16"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+14"/>
        <location line="+6"/>
        <location line="+6"/>
        <location line="+4"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>The server is disconnected, please check!</source>
        <translation type="unfinished">服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection timed out or server not started!</source>
        <translation type="unfinished">连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

The test was stopped and its recording closed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remote port setting error, please re-enter</source>
        <translation type="unfinished">远程端口设置错误，请重新输入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The remote IP setting is incorrect, please re-enter.</source>
        <translation type="unfinished">远程 IP 设置不正确，请重新输入。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TCP thread not initialized!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation type="unfinished">连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageRecalculate.cpp" line="+47"/>
        <location line="+4"/>
        <location line="+53"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Collection failed, please closing other connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The recording file cannot be created, nothing is recorded:
%1

Check that the working folder can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another test page is recording into this file:
%1

Stop that recording first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recording was stopped:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageChart.cpp" line="+455"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageCsvLoad.cpp" line="+51"/>
        <source>Data processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageCsvLoad.cpp" line="-13"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageImport.cpp" line="+98"/>
        <source>Cannot load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageImport.cpp" line="+1"/>
        <source>Data acquisition is in progress. Please stop the running acquisition before loading a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+89"/>
        <source>Load data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-88"/>
        <source>The file cannot be opened:
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Reading stopped at line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 line(s) with fewer than 13 numeric fields were skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 line(s) with a time that is not a number or out of range were skipped, the first at line %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageDataExport.cpp" line="-41"/>
        <source>Export Csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No HDF5 file available. Please start acquisition or import an H5 file first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Invalid export range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Nothing to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the image:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageExport.cpp" line="-35"/>
        <source>DAT data format; applies to both .cfg/.dat and .cff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC 60255-24:2013 / IEEE C37.111-2013 single-file format, holding the CFG/INF/HDR/DAT sections.
Off by default; tick it when a single-file deliverable is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable HDF5 Shuffle+Deflate compression on tRelMs / data.
Off by default (best compatibility); untick if MATLAB fails to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export finished: %1 / %2 events written to
%3
Elapsed %4 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

%1 events failed:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export finished: waveforms of %1 / %2 events written, elapsed %3 ms
Output folder:
%4

· Waveform: one .csv per event (first column Time relative to the trigger point; the rest are the 36 channels in engineering units)
· List: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Please finish a test or load data first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Acquisition is in progress.
Please stop the test before exporting events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No waveform data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This session has no associated HDF5 source file (recording was not started and no data file was loaded).
Cannot read the raw waveform; export aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Source HDF5 file does not exist:
%1

Export reads raw waveforms and RMS by path; every event fails once the source file is deleted or moved.
(Restore it, or reload the data file and export again.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No event is selected.
Please tick the checkbox in the first column of the event list to choose which events to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughEventList.cpp" line="-274"/>
        <source>Event %1</source>
        <translation>事件 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(no t3)</source>
        <translation>（无 t3）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(no t2/t3)</source>
        <translation>（无 t2/t3）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(incomplete)</source>
        <translation>（不完整）</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="-518"/>
        <source>Positive-sequence voltage U1 (RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+1"/>
        <source>Negative-sequence voltage U2 (RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+1"/>
        <source>Zero-sequence voltage U0 (RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+2"/>
        <source>Negative-sequence ratio U2/U1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+5"/>
        <source>Positive-sequence current I1 (RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+1"/>
        <source>Negative-sequence current I2 (RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+1"/>
        <source>Zero-sequence current I0 (RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Delete this event</source>
        <translation>删除此事件</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Δt</source>
        <translation>Δt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time difference relative to t0</source>
        <translation>相对 t0 的时间差</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>Condition %1</source>
        <translation>条件 %1</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+178"/>
        <source> (incomplete: a mark was never reached)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Capture condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughEventList.cpp" line="-237"/>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+0"/>
        <location line="+23"/>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="-21"/>
        <source>Rated voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reactive current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated active power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+28"/>
        <source>Occurrence time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Continuous injection start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End time of continuous injection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reactive current injection Iq1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keep connected?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reactive current effective output?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asymmetrical (1φ/2φ fault)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symmetrical (3φ fault)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Phase-angle jump Δθ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sequence components — Group 1 (Ch 1-3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequence components — Group 2 (Ch 4-6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Rise onset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dip onset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Response reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sequence components are computed on the basis of Y0/YN phase voltage + Y-connected phase current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+193"/>
        <source>No event is selected.
Please tick the checkbox in the first column of the event list to choose which events to summarize.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Notice</source>
        <translation type="unfinished">注意</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please finish a test before generating a report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Ctrl+C: copy report to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation type="unfinished">打印</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageImport.cpp" line="-23"/>
        <source>Import data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+15"/>
        <location line="+66"/>
        <location line="+21"/>
        <source>Import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Store thread is not initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Importing H5 file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Rebuilding pyramid from raw L0 (H5 cache invalid)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import timed out. The file may be unreadable or corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+7"/>
        <source>Import error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Invalid pyramid data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No pyramid data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+18"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+15"/>
        <source>Repair cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-40"/>
        <source>The H5 pyramid cache is invalid. Save the rebuilt cache to speed up future imports?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Import finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Failed to repair cache to original file: %1

Save a copy with cache to a new file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save repaired cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H5 files (*.h5);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to copy original file to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/ridethrough/RideThroughPageSaveAs.cpp" line="+14"/>
        <location line="+9"/>
        <location line="+18"/>
        <location line="+25"/>
        <location line="+3"/>
        <source>Save data as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Source H5 file not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The recording is still being written. Please stop the acquisition before saving a copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Saving data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source> saved successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save failed, file may be in use.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <location filename="../../work/wt-i18n/views/configuration/ScriptRunner.cpp" line="+118"/>
        <source>Script error: the script limits are missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Script stopped: it ran longer than %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Script stopped: it took more than %1 MB of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+46"/>
        <source>Script error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Script result is not a number: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrumDialog</name>
    <message>
        <location filename="../../work/wt-i18n/analysis/SpectrumDialog.cpp" line="+30"/>
        <source>FFT spectrum analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ratio (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No valid data for this channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Sample rate: %1 Hz | Power spectral density (PSD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample rate: %1 Hz | Fundamental: %2 Hz | THD: %3%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrumWidget</name>
    <message>
        <location filename="../../work/wt-i18n/analysis/SpectrumWidget.cpp" line="+168"/>
        <source>No spectrum data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source> Spectrum analysis (FFT)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StagedFiles</name>
    <message>
        <location filename="../../work/wt-i18n/platform/StagedFiles.cpp" line="+24"/>
        <source>%1: %2</source>
        <translation type="unfinished">%1：%2</translation>
    </message>
</context>
<context>
    <name>StandInEquipmentPage</name>
    <message>
        <location filename="../../work/wt-i18n/app/StandInEquipmentPage.cpp" line="+66"/>
        <source>Device %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(unknown model)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The instrument page is not built yet: this page only connects to the device and keeps its project files. Data views, settings forms and collection are not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Apply</source>
        <translation type="unfinished">应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+146"/>
        <source>Connect</source>
        <translation type="unfinished">连接</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Remote port setting error, please re-enter</source>
        <translation type="unfinished">远程端口设置错误，请重新输入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The remote IP setting is incorrect, please re-enter.</source>
        <translation type="unfinished">远程 IP 设置不正确，请重新输入。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection timed out or server not started!</source>
        <translation type="unfinished">连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Device Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device DisConnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected</source>
        <translation type="unfinished">已连接</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation type="unfinished">连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection is not available: the instrument page is not built yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
</context>
<context>
    <name>StoreBrowser</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/session/StoreBrowser.cpp" line="+130"/>
        <source>indexing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+123"/>
        <source>There is no recording to save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreCsvExport</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/session/StoreCsvExport.cpp" line="+82"/>
        <location line="+42"/>
        <source>Query error: %1</source>
        <translation>查询错误：%1</translation>
    </message>
</context>
<context>
    <name>StreamTcpWorker</name>
    <message>
        <location filename="../../work/wt-i18n/stream/StreamTcpWorker.cpp" line="+35"/>
        <location line="+7"/>
        <source>Connection timed out or is in use, please check!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The device at %1:%2 did not answer as a power analyser.
Please check the IP address and the port.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableSizeDialog</name>
    <message>
        <location filename="../../work/wt-i18n/editors/wordpad/TableSizeDialog.cpp" line="+10"/>
        <source>Insert table</source>
        <translation type="unfinished">插入表格</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TcpWorker</name>
    <message>
        <location filename="../../work/wt-i18n/stream/TcpWorker.cpp" line="+28"/>
        <source>Connection timeout</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to read parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestPageCurveList</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/panel/TestPageCurveList.cpp" line="+251"/>
        <source>Please select the curve color</source>
        <translation type="unfinished">请选择曲线颜色</translation>
    </message>
</context>
<context>
    <name>TestPageDrop</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/panel/TestPageDrop.cpp" line="+161"/>
        <location line="+3"/>
        <source>Export out curve</source>
        <translation type="unfinished">导出曲线</translation>
    </message>
    <message>
        <location line="-3"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Export failed!</source>
        <translation type="unfinished"> 导出失败！</translation>
    </message>
</context>
<context>
    <name>TestPageLinkControls</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/shared/link/TestPageLinkControls.cpp" line="+34"/>
        <location line="+29"/>
        <source>Connect</source>
        <translation type="unfinished">连接</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+16"/>
        <location line="+7"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Remote port setting error, please re-enter</source>
        <translation type="unfinished">远程端口设置错误，请重新输入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The remote IP setting is incorrect, please re-enter.</source>
        <translation type="unfinished">远程 IP 设置不正确，请重新输入。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connection timed out or server not started!</source>
        <translation type="unfinished">连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected</source>
        <translation type="unfinished">已连接</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The server is disconnected, please check!</source>
        <translation type="unfinished">服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation type="unfinished">连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Collection failed, please closing other connections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestPanelStyle</name>
    <message>
        <location filename="../../work/wt-i18n/toolkit/plot/TestPanelStyle.cpp" line="+117"/>
        <source>scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Double-click on the graph with the mouse to fix the cursor as an X-axis label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete curve</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThdTrendWidget</name>
    <message>
        <location filename="../../work/wt-i18n/analysis/ThdTrendWidget.cpp" line="+29"/>
        <source>Peak THD = %1% @ %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>THD (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time (s)</source>
        <translation type="unfinished">时间 (s)</translation>
    </message>
</context>
<context>
    <name>ThemeEditor</name>
    <message>
        <location filename="../../work/wt-i18n/app/devtools/ThemeEditor.cpp" line="+21"/>
        <source>Save</source>
        <translation type="unfinished">保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeItemBlock</name>
    <message>
        <location filename="../../work/wt-i18n/views/configuration/TreeItemBlock.cpp" line="+47"/>
        <location line="+13"/>
        <source>columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>roles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+9"/>
        <source>it ends inside an item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>an item claims %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a text of an item is broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>an item holds a check state of a kind this program does not write (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>an item holds the check state %1 (0, 1 or 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+90"/>
        <source>an item holds a value of a kind this program does not write (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-84"/>
        <source>an item holds the alignment %1, which is none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>an item holds a colour of a kind this program does not write (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>an item holds a brush of a kind this program does not write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>an item holds a font of %1 points, %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an item holds a font this program does not write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>an item asks for %1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an item holds a value of a kind this program does not write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>a parameter is placed in the cell %1, %2, outside the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>an item does not read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiData</name>
    <message>
        <location filename="../../work/wt-i18n/instrument/UiData.cpp" line="+53"/>
        <location line="+79"/>
        <source>Data view</source>
        <translation type="unfinished">数据视图</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Clear data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source> File apart :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+94"/>
        <location line="+63"/>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-153"/>
        <location line="+194"/>
        <location line="+1"/>
        <location line="+23"/>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
    <message>
        <location line="-217"/>
        <source>Rechart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cls curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+218"/>
        <location line="+2"/>
        <source>Export out curve</source>
        <translation type="unfinished">导出曲线</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+72"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Are you sure to delete the table data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to open Record file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Save File</source>
        <translation type="unfinished">保存文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file (*.csv)</source>
        <translation type="unfinished">文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Success!</source>
        <translation type="unfinished">成功！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed!</source>
        <translation type="unfinished">失败！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiEquipWave</name>
    <message>
        <location filename="../../work/wt-i18n/instrument/UiEquipWave.cpp" line="+85"/>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Connect</source>
        <translation type="unfinished">连接</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+197"/>
        <location line="+2"/>
        <source>Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-198"/>
        <source>Timed acquisition: open the dropdown to enable timing and set a duration; the run counts down and stops automatically when the time elapses. Disabled = no timing, start/stop manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enable timing(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Countdown duration in seconds (only used when timing is enabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+128"/>
        <location line="+27"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location line="-151"/>
        <location line="+131"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-130"/>
        <source>Clear curve</source>
        <translation type="unfinished">清除曲线</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+125"/>
        <source>Fast collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The set duration has elapsed, acquisition stopped automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/instrument/UiEquipWaveTools.cpp" line="+63"/>
        <source>X-zoom in</source>
        <translation type="unfinished">X轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-zoom out</source>
        <translation type="unfinished">X轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom out</source>
        <translation type="unfinished">Y轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom in</source>
        <translation type="unfinished">Y轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-adaptive</source>
        <translation type="unfinished">Y轴自适应</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XY-adaptive</source>
        <translation type="unfinished">XY轴自适应</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zoom window</source>
        <translation type="unfinished">局部放大窗口</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export out data</source>
        <translation type="unfinished">导出数据</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+225"/>
        <location line="+2"/>
        <source>Export out curve</source>
        <translation type="unfinished">导出曲线</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+89"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+89"/>
        <source> could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+59"/>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+2"/>
        <source>Export Csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
</context>
<context>
    <name>UiEquipment</name>
    <message>
        <location filename="../../work/wt-i18n/instrument/UiEquipment.cpp" line="+73"/>
        <source>Communication</source>
        <translation type="unfinished">通信</translation>
    </message>
    <message>
        <location line="+87"/>
        <location filename="../../work/wt-i18n/instrument/UiEquipmentReadback.cpp" line="+61"/>
        <source>Notice</source>
        <translation type="unfinished">注意</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>equip</source>
        <translation type="unfinished">设备</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Set  parameters</source>
        <translation type="unfinished">参数设置</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Device DisConnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Connect failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/instrument/UiEquipmentChart.cpp" line="+171"/>
        <source>Fast collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connected</source>
        <translation type="unfinished">已连接</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation type="unfinished">连接</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/instrument/UiEquipmentChart.cpp" line="-61"/>
        <location line="+178"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location line="-178"/>
        <source>Interval(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+176"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add to Comparison Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Comparison Area (Right Axis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+9"/>
        <location line="+25"/>
        <location filename="../../work/wt-i18n/instrument/UiEquipmentLink.cpp" line="+163"/>
        <location filename="../../work/wt-i18n/instrument/UiEquipmentRecall.cpp" line="+32"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Are you sure to redraw the main waveform? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The table holds no data to redraw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redraw, OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/instrument/UiEquipmentLink.cpp" line="-92"/>
        <location line="+6"/>
        <location line="+13"/>
        <location line="+28"/>
        <location filename="../../work/wt-i18n/instrument/UiEquipmentPoll.cpp" line="+39"/>
        <location line="+18"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Remote port setting error, please re-enter</source>
        <translation type="unfinished">远程端口设置错误，请重新输入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The remote IP setting is incorrect, please re-enter.</source>
        <translation type="unfinished">远程 IP 设置不正确，请重新输入。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection timed out or server not started!</source>
        <translation type="unfinished">连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The server is disconnected, please check!</source>
        <translation type="unfinished">服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../work/wt-i18n/instrument/UiEquipmentPoll.cpp" line="+16"/>
        <location line="+126"/>
        <location filename="../../work/wt-i18n/instrument/UiEquipmentReadback.cpp" line="-12"/>
        <source>Send:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notice:disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/instrument/UiEquipmentPoll.cpp" line="-159"/>
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation type="unfinished">连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Row %1 (&quot;%2&quot;) of the &quot;Drag &amp; Drop&quot; list was refused: %3 Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Sample rate &gt; 250: curves stop updating, please use data logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample rate &gt; 50: table stops updating, please view the curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/instrument/UiEquipmentReadback.cpp" line="+8"/>
        <source>Unknown model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connected device is %1, but this page is %2.
Device parameter reading stopped. Reconnect from the &quot;%2&quot; page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/instrument/UiEquipmentRecall.cpp" line="+0"/>
        <source>Please connect and try again!</source>
        <translation type="unfinished">请连接后重试！</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Call</source>
        <translation type="unfinished">调取</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recall harmonic data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Recall waveform data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+32"/>
        <source>Recall harmonic data,failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+93"/>
        <source>Recall waveform data,failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Recall harmonic data,OK!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Recall waveform data,OK!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiEquipmentList</name>
    <message>
        <location filename="../../work/wt-i18n/app/UiEquipmentList.cpp" line="+60"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to delete this device?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiEquipmentListItemBar</name>
    <message>
        <location filename="../../work/wt-i18n/app/UiEquipmentListItemBar.cpp" line="+18"/>
        <location line="+21"/>
        <source>Connect</source>
        <translation type="unfinished">连接</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Connected</source>
        <translation type="unfinished">已连接</translation>
    </message>
</context>
<context>
    <name>UiInput</name>
    <message>
        <location filename="../../work/wt-i18n/viewers/ReleaseInBlocks.cpp" line="+16"/>
        <source>Releasing data (%1 rows)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInput.cpp" line="+109"/>
        <source>Y-Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear curve</source>
        <translation type="unfinished">清除曲线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X-zoom in</source>
        <translation type="unfinished">X轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-zoom out</source>
        <translation type="unfinished">X轴缩小</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Y-zoom out</source>
        <translation type="unfinished">Y轴缩小</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Y-zoom in</source>
        <translation type="unfinished">Y轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-adaptive</source>
        <translation type="unfinished">Y轴自适应</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XY-adaptive</source>
        <translation type="unfinished">XY轴自适应</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom window</source>
        <translation type="unfinished">局部放大窗口</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export out data</source>
        <translation type="unfinished">导出数据</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+331"/>
        <location line="+3"/>
        <source>Export out curve</source>
        <translation type="unfinished">导出曲线</translation>
    </message>
    <message>
        <location line="-335"/>
        <location line="+18"/>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Black and white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+290"/>
        <source>Please select the curve color</source>
        <translation type="unfinished">请选择曲线颜色</translation>
    </message>
    <message>
        <location line="-282"/>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/viewers/UiInputReport.cpp" line="+252"/>
        <source>Print</source>
        <translation type="unfinished">打印</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CallWave</source>
        <translation type="unfinished">调取波形</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+365"/>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-361"/>
        <location filename="../../work/wt-i18n/viewers/UiInputZoom.cpp" line="+232"/>
        <source>Select and zoom in with left button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel the previous level of zooming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+365"/>
        <location line="+1"/>
        <source>Enter annotation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-362"/>
        <location line="+364"/>
        <source>double-clicking on the left title will delete the selected curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-350"/>
        <source>Drag and drop or double-click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Local document(multiple)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+266"/>
        <location filename="../../work/wt-i18n/viewers/UiInputExport.cpp" line="+73"/>
        <source>%1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/wt-i18n/viewers/UiInputExport.cpp" line="+0"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cancel full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Exit annotation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit this mode,will clear all item.double-clicking on the bottom title will delete the selected item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputExport.cpp" line="-41"/>
        <source>Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../work/wt-i18n/viewers/UiInputReport.cpp" line="-143"/>
        <location line="+22"/>
        <location filename="../../work/wt-i18n/viewers/UiInputZoom.cpp" line="-99"/>
        <location line="+31"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputLoad.cpp" line="+83"/>
        <location line="+13"/>
        <source>Data-source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <location line="+24"/>
        <location line="+4"/>
        <location line="+5"/>
        <location line="+7"/>
        <location filename="../../work/wt-i18n/viewers/UiInputReport.cpp" line="+132"/>
        <location line="+18"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Over a million data records, continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Data exceeds 10 million rows, only the first 10 million rows will be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open new file will clear the current table, curve, are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>Data processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Open data successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Append data successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open</source>
        <translation type="unfinished">打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Append</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputReport.cpp" line="-153"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Value</source>
        <translation type="unfinished">数值</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+94"/>
        <location line="+18"/>
        <source>No data to issue report!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+14"/>
        <source>  Print time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputZoom.cpp" line="-2"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Drag with left button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/viewers/data/CsvViewerLoad.cpp" line="+108"/>
        <source>Line %1: &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 row(s) of %2 have a time that cannot be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiInputDrop</name>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputDrop.cpp" line="+93"/>
        <source>Cls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Curve comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Y-adaptive</source>
        <translation type="unfinished">Y轴自适应</translation>
    </message>
    <message>
        <location line="+387"/>
        <source>Clear this mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset Y-axis will clear all cursors markings, are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiInputDropHarm</name>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputDropHarm.cpp" line="+83"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiInputHarm</name>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputHarm.cpp" line="+32"/>
        <source>Drag and drop or double-click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear curve</source>
        <translation type="unfinished">清除曲线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X-zoom in</source>
        <translation type="unfinished">X轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-zoom out</source>
        <translation type="unfinished">X轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom out</source>
        <translation type="unfinished">Y轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom in</source>
        <translation type="unfinished">Y轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-adaptive</source>
        <translation type="unfinished">Y轴自适应</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/wt-i18n/viewers/UiInputHarmExport.cpp" line="+26"/>
        <source>Export out curve</source>
        <translation type="unfinished">导出曲线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Call harmonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select the curve color</source>
        <translation type="unfinished">请选择曲线颜色</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputHarmAxes.cpp" line="+98"/>
        <source>Move into the UP Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move into Down Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputHarmBars.cpp" line="+19"/>
        <location filename="../../work/wt-i18n/viewers/UiInputHarmLoad.cpp" line="+35"/>
        <location line="+7"/>
        <location line="+52"/>
        <location line="+5"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The bar graph shows at most 6 curves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputHarmExport.cpp" line="-10"/>
        <source>harmonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputHarmLoad.cpp" line="-56"/>
        <source>%1 is not opened: its column &quot;%2&quot; names the harmonic order %3, above the %4 orders the viewer shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Data source (harmonic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 holds %2 rows of %3 columns; only the first %4 rows are read (%5 cells).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Data source (non_harmonic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notice: The prompt will be closed in 2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file does not contain harmonic data sources, please check!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiInputLerp</name>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputLerp.cpp" line="+40"/>
        <source>Main plot curves (including cursors) use linear interpolation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Print</source>
        <translation type="unfinished">打印</translation>
    </message>
</context>
<context>
    <name>UiInputLerpDrop</name>
    <message>
        <location filename="../../work/wt-i18n/viewers/UiInputLerpDrop.cpp" line="+22"/>
        <source>Sampled data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note: comparison curves are not interpolation-optimized</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiPjInfo</name>
    <message>
        <location filename="../../work/wt-i18n/app/UiPjInfo.cpp" line="+23"/>
        <source>Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filensize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>create_time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last_editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last_edit_time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>remarks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiPjNew</name>
    <message>
        <location filename="../../work/wt-i18n/app/UiPjNew.cpp" line="+14"/>
        <source>Open</source>
        <translation type="unfinished">打开</translation>
    </message>
</context>
<context>
    <name>UiPjNewGrid</name>
    <message>
        <location filename="../../work/wt-i18n/app/UiPjNewGrid.cpp" line="+25"/>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Connect devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>Set parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>Operate</source>
        <translation type="unfinished">操作</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+2"/>
        <source>Analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Import file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test</source>
        <translation type="unfinished">测试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation type="unfinished">打开</translation>
    </message>
</context>
<context>
    <name>UiPjOpen</name>
    <message>
        <location filename="../../work/wt-i18n/app/UiPjOpen.cpp" line="+17"/>
        <source>Open</source>
        <translation type="unfinished">打开</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiPjOption</name>
    <message>
        <location filename="../../work/wt-i18n/app/UiPjOption.cpp" line="+20"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grayscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black &amp; white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask me when saving the project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do not copy imported files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy only files below a certain size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy all imported files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshot color mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporary file path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy imported files into the project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiProject</name>
    <message>
        <location filename="../../work/wt-i18n/app/UiProject.cpp" line="+25"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation type="unfinished">打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation type="unfinished">保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as</source>
        <translation type="unfinished">另存为</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MORVANE</source>
        <translation type="unfinished">MORVANE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project has been modified.
Would you like to save the changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiRecentFiles</name>
    <message>
        <location filename="../../work/wt-i18n/app/UiRecentFiles.cpp" line="+18"/>
        <location line="+37"/>
        <source>Recently opened project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The project is opening, please wait!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open project,OK!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiTest</name>
    <message>
        <location filename="../../work/wt-i18n/app/UiTest.cpp" line="+86"/>
        <source>%1 page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 page is not built yet. This test (%2, device %3:%4) is kept in the project and opens that page once it is part of the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiTestWave</name>
    <message>
        <location filename="../../work/wt-i18n/app/UiTestWave.cpp" line="+29"/>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Waveform list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Notice</source>
        <translation type="unfinished">注意</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not built yet: export options dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
</context>
<context>
    <name>UiViewWave</name>
    <message>
        <location filename="../../work/wt-i18n/views/consolidation/UiViewWave.cpp" line="+58"/>
        <source>Consolidation View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear curve</source>
        <translation type="unfinished">清除曲线</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>X-zoom in</source>
        <translation type="unfinished">X轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-zoom out</source>
        <translation type="unfinished">X轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom out</source>
        <translation type="unfinished">Y轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom in</source>
        <translation type="unfinished">Y轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-adaptive</source>
        <translation type="unfinished">Y轴自适应</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom window</source>
        <translation type="unfinished">局部放大窗口</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export out data</source>
        <translation type="unfinished">导出数据</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+185"/>
        <location line="+3"/>
        <source>Export out curve</source>
        <translation type="unfinished">导出曲线</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>Drag and drop parameters into waveform area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <source>(base)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+117"/>
        <source> could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+15"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Export Csv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewCallControls</name>
    <message>
        <location filename="../../work/wt-i18n/views/ViewCallControls.cpp" line="+26"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+39"/>
        <location line="+10"/>
        <source>Connect</source>
        <translation type="unfinished">连接</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Timing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+72"/>
        <source>Call</source>
        <translation type="unfinished">调取</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+26"/>
        <source>Please select the required parameters from the data source on the right!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Connected</source>
        <translation type="unfinished">已连接</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The parameter &quot;%1&quot; was refused: %2 Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Communication failure, please check!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewRecordButton</name>
    <message>
        <location filename="../../work/wt-i18n/views/ViewRecordButton.cpp" line="+22"/>
        <location line="+29"/>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
</context>
<context>
    <name>VodEvu</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvu.cpp" line="+93"/>
        <source>Clear marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the event start/end marker lines from the main plot (the event list is not affected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Type(Base)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuChart.cpp" line="+522"/>
        <location line="+44"/>
        <source>Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAnalysis.cpp" line="+195"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuChart.cpp" line="-355"/>
        <source>Type(RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAnalysis.cpp" line="+0"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuChart.cpp" line="+0"/>
        <source>t0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAnalysis.cpp" line="+0"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuChart.cpp" line="+0"/>
        <source>t1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAnalysis.cpp" line="+0"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuChart.cpp" line="+0"/>
        <source>t2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAnalysis.cpp" line="+0"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuChart.cpp" line="+0"/>
        <source>F(Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAnalysis.cpp" line="+3"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuChart.cpp" line="+2"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Timed recording: open the dropdown to enable timing and set a duration; when enabled the run counts down and stops automatically when the time elapses, otherwise it counts up with no time limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable timing(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Countdown duration in seconds (only used when timing is enabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Capture range to window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+531"/>
        <location line="+15"/>
        <location line="+4"/>
        <source>Export out curve</source>
        <translation type="unfinished">导出曲线</translation>
    </message>
    <message>
        <location line="-546"/>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PrintView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <translation type="unfinished">打印</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuEventExport.cpp" line="+67"/>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+23"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Time(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dur(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation type="unfinished">数值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Event settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event capture options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuEvents.cpp" line="+137"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Scan events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan the current data for events (only needed for old files that have no /events)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter the event list by type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old file (no /events): click &apos;Scan events&apos; to scan. New files contain events right after being opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV (.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMTRADE(.cfg/.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MATLAB (.mat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDF5 (.h5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select the event export format (default: COMTRADE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export all events in the format selected on the left (the time before/after each event can be adjusted in the dialog):
· COMTRADE: one .cfg/.dat pair per event; optionally also a single-file 2013 .cff
· MATLAB  : all events written into one v7.3 .mat, plus a plot_events.m viewer script
· HDF5    : all events written into one native .h5 (h5py / pandas / HDFView)
· CSV     : one waveform .csv per event, plus one .csv listing all events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Double-click to select color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+96"/>
        <source>voltage drop to(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated Voltage(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated Power(kW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REF Frequency(Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+54"/>
        <location line="+36"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAcquisition.cpp" line="+52"/>
        <location line="+59"/>
        <location line="+14"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>The previous recording was kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+30"/>
        <source>Connect</source>
        <translation type="unfinished">连接</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Connected</source>
        <translation type="unfinished">已连接</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+8"/>
        <location line="+9"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+10"/>
        <location line="+6"/>
        <location line="+3"/>
        <location line="+3"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAcquisition.cpp" line="-76"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>The server is disconnected, please check!</source>
        <translation type="unfinished">服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connection timed out or server not started!</source>
        <translation type="unfinished">连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remote port setting error, please re-enter</source>
        <translation type="unfinished">远程端口设置错误，请重新输入</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The remote IP setting is incorrect, please re-enter.</source>
        <translation type="unfinished">远程 IP 设置不正确，请重新输入。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TCP thread not initialized!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAcquisition.cpp" line="+0"/>
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation type="unfinished">连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAcquisition.cpp" line="+107"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAnalysis.cpp" line="-136"/>
        <location line="+13"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Collection failed, please closing other connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recording could not be created:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another page is recording into this file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recording could not be written; the run was stopped.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>VodEvu ll/pp anomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nothing to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot write the image:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAcquisition.cpp" line="-54"/>
        <source>Remaining time until the acquisition stops automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed acquisition time, no time limit, press Stop to finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The set duration has elapsed, acquisition stopped automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuImport.cpp" line="+310"/>
        <location line="+8"/>
        <source>Data processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuAnalysis.cpp" line="-13"/>
        <source>Please do the VodEvu-test and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm that the injection current is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the voltage drop to(V) is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the rated voltage is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the rated power is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the reference frequency is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuCapture.cpp" line="+21"/>
        <source>Range capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data to capture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Turn on the zoom window (range bar) first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Selected range is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No data in the selected range.
(Detail needs an HDF5 file - import an H5 file, or record with storage enabled.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuDataExport.cpp" line="+26"/>
        <source>The chart shows a CSV table, not a recording. Record, or load an HDF5 recording, to export from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The chart shows a CSV table, not a recording. Record, or load an HDF5 recording, first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No HDF5 file available. Please start acquisition or import an H5 file first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuEventExport.cpp" line="+0"/>
        <source>Acquisition is in progress.
Please stop the test before exporting data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Invalid export range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 seconds (approximate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes %2 seconds (approximate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export CSV - Large Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The data volume to export is very large:
  Samples in selected range: %1
  Exported rows (after decimation): %2
  Channels: %3
  Estimated time: %4

Suggestion: select a range on the curve first, then export only that interval to reduce the data volume.

Do you want to continue the export?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuEventExport.cpp" line="-41"/>
        <source>DAT data format; applies to both .cfg/.dat and .cff.
· BINARY : PQDiffractor and most domestic waveform analysis tools (default)
· FLOAT32: Detego, ComtradeScope, ComtradeHandler, etc.
· ASCII  : readable by almost every tool, but files are about 2~3x larger than BINARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IEC 60255-24:2013 / IEEE C37.111-2013 single-file format, holding the CFG/INF/HDR/DAT sections.
Off by default (the .cfg/.dat pair is the main form for now); tick it when a single-file deliverable is needed.
Note: some online/legacy tools support .cff only partially; the plain two-file form is the most compatible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable HDF5 Shuffle+Deflate compression on tRelMs / data.
Off by default (matches the standard v7.3 layout, best compatibility);
untick it if MATLAB fails to read the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export finished: %1 of %2 events succeeded. Output folder:
%3
Elapsed %4 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

%1 failed:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
(an extra single-file .cff was written for each event)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export finished: waveforms of %1 / %2 events written, elapsed %3 ms
Output folder:
%4

· Waveform: one .csv per event (first column Time_ms relative to the trigger point; the rest are the 36 channels in engineering units)
· List: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No events to export.
(New files already contain events; for an old file, click &quot;Scan events&quot; first.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuEvents.cpp" line="-6"/>
        <location line="+27"/>
        <source>Please finish a test or load data first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No waveform data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This session has no associated HDF5 source file (recording was not started and no data file was loaded).
Cannot read the raw waveform; export aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This session has no associated HDF5 source file (recording was not started and no data file was loaded), so waveforms cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Source HDF5 file does not exist:
%1

COMTRADE export reads raw waveforms and RMS by path; every event fails once the source file is deleted or moved.
(Restore it from the Recycle Bin, or reload the data file and export again.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source HDF5 file does not exist:
%1

Export reads raw waveforms and RMS by path. Every event fails once the source file is deleted or moved.
Restore the file and retry (or reload the data).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export COMTRADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export MATLAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export HDF5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuEvents.cpp" line="-95"/>
        <source>Showing %1 of %2 events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Event capture is disabled. Enable it in the &quot;Events&quot; option first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuReports.cpp" line="+188"/>
        <location line="+22"/>
        <source>Notice</source>
        <translation type="unfinished">注意</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuImport.cpp" line="-263"/>
        <source>Import data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+11"/>
        <location line="+46"/>
        <location line="+42"/>
        <source>Import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Store thread not initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data acquisition is in progress. Please stop the running acquisition before loading a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Importing H5 file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Import timed out. The file may be unreadable or corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Rebuilding pyramid from raw L0 (H5 cache invalid)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+8"/>
        <source>Import error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Invalid pyramid data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pyramid has no data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+14"/>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+14"/>
        <source>Repair cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-35"/>
        <source>The H5 pyramid cache is invalid. Save the rebuilt cache to speed up future imports?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Failed to repair cache to original file: %1

Save a copy with cache to a new file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save repaired cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H5 files (*.h5);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to copy original file to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <location line="+7"/>
        <location line="+13"/>
        <location line="+2"/>
        <source>Save data as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Source H5 file not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saving data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source> saved successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save failed, file may be in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+30"/>
        <source>Load data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-29"/>
        <source>%1 was not loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuReports.cpp" line="-22"/>
        <location line="+22"/>
        <source>Please finish a test before generating a report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Save File</source>
        <translation type="unfinished">保存文件</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Occurrence time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous injection start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End time of continuous injection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drop depth U1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reactive current injection Iq1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dynamic response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep connected?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reactive current effective output?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>VodEvu Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VodEvuCaptureDialog</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuCaptureDialog.cpp" line="+32"/>
        <source>Capture - select channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waveform (raw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>RMS (U/I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Active power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reactive current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L1  Overview envelope (1280/100 Hz) - fast (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L0  Full resolution (12800 Hz, read from HDF5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source HDF5 file unavailable - record with storage on or import an H5 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+116"/>
        <source>Reading full-resolution data from HDF5...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Per channel: ~ %1 MB | Selected %2 channels: ~ %3 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
L0 full-resolution read from HDF5: about %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Warning: large memory/time - consider fewer channels or L1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
L1 overview: instant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Reading %1 / %2 (%3) ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VodEvuCaptureOptionsDialog</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuCaptureOptionsDialog.cpp" line="+38"/>
        <source>Event capture options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable event capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage sag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage swell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage interruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overcurrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage transient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Min duration (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Threshold (sag/swell %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deviation band (RMS, % of baseline)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deviation band (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Note: %Un/%In are relative to the measured per-channel baseline (median), not the nominal value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VodEvuCaptureWindow</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvuCaptureWindow.cpp" line="+27"/>
        <source>L1 envelope 1280/100Hz (detail down-sampled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L0 full resolution 12800Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range capture  %1   [%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+158"/>
        <source>Phasor diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This capture window has no sinusoidal channels (U / I) to draw a phasor diagram.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VodEvuCsvTable</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/session/VodEvuCsvTable.cpp" line="+25"/>
        <source>cannot open the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>no data rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1: longer than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: expected 13 fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: time out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no data rows (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 line(s) skipped, the first at line %2: expected 13 fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 line(s) skipped, the first at line %2: time out of range (not a number, infinite or too large).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 line(s) skipped, the first at line %2: longer than %3 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 line(s) skipped, the first at line %2: time before the line before.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VodEvuTcpWorker</name>
    <message>
        <location filename="../../work/wt-i18n/stream/VodEvuTcpWorker.cpp" line="+129"/>
        <source> (%1 similar alerts suppressed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+222"/>
        <source>pp discontinuity: %1 -&gt; %2 (expected %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ll/pp out of sync: ll=%1 pp=%2 (expected %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Frame loss detected: ll %1 -&gt; %2, %3 frame(s) lost (~%4 samples, frame interval %5 ms)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VodEvudrop</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/VodEvudrop.cpp" line="+65"/>
        <source>Reset</source>
        <translation type="unfinished">复位</translation>
    </message>
</context>
<context>
    <name>WaveCsvFileReader</name>
    <message>
        <location filename="../../work/wt-i18n/analysis/WaveCsvFileReader.cpp" line="+16"/>
        <source>Cannot open %1.</source>
        <translation type="unfinished">无法打开 %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The header line is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The last two rows have the time stamps %1 s and %2 s: no sampling rate follows from them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WavePlotWidget</name>
    <message>
        <location filename="../../work/wt-i18n/analysis/WaveLabelPainter.cpp" line="+25"/>
        <source>Normalized /%1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Baseline
%1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/analysis/WaveOverviewPainter.cpp" line="+34"/>
        <source>Overview: no data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Overview: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/analysis/WavePlotWidget.cpp" line="+363"/>
        <source>Copied the %1 image to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Exporting CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exporting CSV %1/%2  ·  %3 / %4 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Export image (white background)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <location line="+2"/>
        <source>Export image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <source>PNG (*.png);;BMP (*.bmp);;JPG (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Image saved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>Save failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+8"/>
        <location line="+19"/>
        <location line="+2"/>
        <location line="+3"/>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-32"/>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Large data set: %1 rows x %2 channels (about %3 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Split into multiple files of at most %1 rows each?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Split (%1 rows/file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CSV saved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV saved: %1 files
%2 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to parse the COMTRADE cfg!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The data file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to parse the COMTRADE dat! Format: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>COMTRADE loaded: %1 channels, %2s, format: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>CSV file refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CSV loaded: %1 channels, %2 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No data to export!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot write the CFG file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot write the DAT file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>COMTRADE exported: %1 channels, %2 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/analysis/WaveContextMenu.cpp" line="+20"/>
        <source>Grouped layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Y-axis mode within the group - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared Y axis (one common axis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Independent Y axes (own axis each, evenly spaced)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add cursor (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add horizontal cursor (H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear all cursors (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete this cursor (C%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete this horizontal cursor (H%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto range (all) (Shift+R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset vertical offsets (O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export image... (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export image (white background)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy image to clipboard (Ctrl+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export CSV... (Ctrl+E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FFT analysis (Spectrum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Phasor diagram (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset time view (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Normalize to extrema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/analysis/WaveCursors.cpp" line="+159"/>
        <source>Clipped to %1~%2s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/analysis/WaveFramePainter.cpp" line="+94"/>
        <source>Double-click left button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Add vertical cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Double-click middle button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Add horizontal cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Right button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag with left button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pan / move curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Horizontal zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double-click a left label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fine-tune label position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up/Down keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Vertical zoom of the selected curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leave label fine-tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Channels:%1  Cursors:%2  Time:%3~%4s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Station:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Press Esc to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Curve operation tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Auto-closes in 5 s · click anywhere to close now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/analysis/WaveKeyHandler.cpp" line="+87"/>
        <source>Right-click the plot: FFT analysis (Spectrum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No math operations in this viewer: right-click the plot for its analyses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right-click the plot: Phasor diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/analysis/WaveMouseHandler.cpp" line="+278"/>
        <source>%1: grabbing a label (drag to fine-tune, click or press Esc to exit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Select a curve first, then use Ctrl+wheel to zoom it vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 vertical zoom x%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <location filename="../../work/wt-i18n/app/devtools/WidgetGallery.cpp" line="+88"/>
        <source>Widget Gallery Qt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test Cmd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Disable widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Default Push Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Toggle Push Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flat Push Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menu Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checkable Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Option 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Option 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Option 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Danger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio button 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio button 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio button 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tri-state check box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>MORVANE</source>
        <translation type="unfinished">MORVANE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document has been modified
Save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Message box - information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message box - question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message box - warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message box - error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message box - about</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version: 1.0.8
Commit: local build
Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message box - all buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message box - custom buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Message box - notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saved successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Simple Input Widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>images(*.png *jpeg *bmp);;video files(*.avi *.mp4 *.wmv);;All files(*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Tree View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;able</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Icon Mode List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Text Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plain Text Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardPageEquipment</name>
    <message>
        <location filename="../../work/wt-i18n/app/WizardPageEquipment.cpp" line="+22"/>
        <source>Select type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Power test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardPageEquipmentConnect</name>
    <message>
        <location filename="../../work/wt-i18n/app/WizardPageEquipmentConnect.cpp" line="+23"/>
        <source>Connect devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tcp/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local ip :  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Devices on the same network segment as this machine are listed below and can be connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>MORVANE</source>
        <translation type="unfinished">MORVANE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please input Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please input IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP cannot be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardPageTest</name>
    <message>
        <location filename="../../work/wt-i18n/app/WizardPageTest.cpp" line="+18"/>
        <source>Select Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Testing of new energy industry standards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VRT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D512O-Vedo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor Test / Power Analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T537H IEC Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardPageTestParam</name>
    <message>
        <location filename="../../work/wt-i18n/app/WizardPageTestParam.cpp" line="+21"/>
        <source>LVRT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HVRT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RecWave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Startup</source>
        <translation type="unfinished">启动</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VolStore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DatRecord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TRANsient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FastExtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D512O-Vedo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Configure test parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Test type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1: Please select the type of test you need to perform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP_addr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2: Please select the device you used for testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Devices on the same network segment as this machine are listed below and can be connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local ip :  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardUiEquipment</name>
    <message>
        <location filename="../../work/wt-i18n/app/WizardUiEquipment.cpp" line="+11"/>
        <source>Equip-Wizard Page</source>
        <translation type="unfinished">设备向导</translation>
    </message>
</context>
<context>
    <name>WizardUiTest</name>
    <message>
        <location filename="../../work/wt-i18n/app/WizardUiTest.cpp" line="+11"/>
        <source>Test-Wizard Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxWriter</name>
    <message>
        <location filename="../../work/wt-i18n/libs/xlsx/XlsxWriter.cpp" line="+164"/>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
</context>
<context>
    <name>Z512Session</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/session/Z512Session.cpp" line="+258"/>
        <source>%1 (%2 rows lost)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+145"/>
        <source>a run is recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZeviR512</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/ZeviR512.cpp" line="+92"/>
        <source>No channel settings saved yet: default channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Channel settings damaged: default channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/wt-i18n/ui/test/fast/ZeviR512Acquisition.cpp" line="+55"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The channel settings file %1 cannot be read; the default channels are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/ZeviR512Acquisition.cpp" line="-16"/>
        <location filename="../../work/wt-i18n/ui/test/fast/ZeviR512Store.cpp" line="+42"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connection timed out or server not started!</source>
        <translation type="unfinished">连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to read the instrument channel parameters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sample file cannot be prepared (%1); this run is recorded into ./vuviV512.csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to open Record file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/ZeviR512Export.cpp" line="+17"/>
        <location line="+49"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+45"/>
        <source>Real-time Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Save Real-time Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Valid Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Save Valid Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rmsValues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>File Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>500,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1,000,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+5"/>
        <source>Export : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source> faild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export succeeded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fast/ZeviR512Store.cpp" line="+0"/>
        <source>The sample file cannot be opened: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+20"/>
        <source>Loading data...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ads::CDockAreaTitleBar</name>
    <message>
        <location filename="../../work/wt-i18n/libs/docking/DockAreaTitleBar.cpp" line="+90"/>
        <source>List All Tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Pin To Side Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ads::CDockWidgetTab</name>
    <message>
        <location filename="../../work/wt-i18n/libs/docking/DockWidgetTab.cpp" line="+42"/>
        <source>Close Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close Others</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>defParaTree</name>
    <message>
        <location filename="../../work/wt-i18n/views/acquisition/defParaTree.cpp" line="+34"/>
        <source>Drag the selected parameter to main interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Parameter list quick setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Notice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.Add parameter: Drag the selected parameter to the corresponding position in the main interface parameter list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2.This is the SCPI master table, please make sure to select the parameters supported by the current instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3.The main interface list allows manual editing (right-click), and SCPI commands must strictly follow the protocol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4.Any changes to this table are invalid to ensure the correct parameters for the SCPI commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Parameter options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>equipM</name>
    <message>
        <location filename="../../work/wt-i18n/views/equipM.cpp" line="+43"/>
        <location line="+1"/>
        <source>Aggregation view</source>
        <translation type="unfinished">汇总视图</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check the data source parameters into the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+70"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Connectivity has been enhanced, please reconnect!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>equipMsel</name>
    <message>
        <location filename="../../work/wt-i18n/views/configuration/equipMsel.cpp" line="+78"/>
        <location line="+8"/>
        <source>Configuration view</source>
        <translation type="unfinished">组态视图</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop Rec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Font: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Auto Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+130"/>
        <source>Hide table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-126"/>
        <location line="+1"/>
        <source>Hidden checkbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Drag Parameter Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/views/configuration/equipMselTemplates.cpp" line="+39"/>
        <source>Open Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/wt-i18n/views/configuration/equipMselTemplates.cpp" line="-17"/>
        <source>Save Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Check or drag and drop </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Script Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1.Support JScript Math Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.he variable names: Js.Parameter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.&apos;+&apos; in JScript is both an addition operator and a string concatenation operator, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   it is recommended to use:Number(Js.xxx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Recover table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../../work/wt-i18n/views/configuration/equipMselTemplates.cpp" line="+9"/>
        <location line="+20"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to exit the current test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/views/configuration/equipMselPoll.cpp" line="+50"/>
        <location filename="../../work/wt-i18n/views/configuration/equipMselTable.cpp" line="+170"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/views/configuration/equipMselScripts.cpp" line="+40"/>
        <source>Add script parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>script:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../work/wt-i18n/views/configuration/equipMselTemplates.cpp" line="+18"/>
        <source>Script-parameters</source>
        <translation type="unfinished">脚本参数</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/views/configuration/equipMselTable.cpp" line="-143"/>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Precision:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Parameter options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Connectivity has been enhanced, please reconnect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/views/configuration/equipMselTemplates.cpp" line="-37"/>
        <source>Saved successfully! Note: The device must be consistent with the current one when loading!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The devices in the template are inconsistent with the current ones. Are you sure to import?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fftTest</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fft/fftTest.cpp" line="+53"/>
        <source>Type(Base)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Δ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Timing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export out curve</source>
        <translation type="unfinished">导出曲线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation type="unfinished">打印</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/wt-i18n/ui/test/fft/fftTestFiles.cpp" line="+158"/>
        <location line="+49"/>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Double-click to select color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>REF Frequency(Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate sele_range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recalculate within the selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fft/fftTestAnalysis.cpp" line="+51"/>
        <location line="+9"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Please do the fftTest-test and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please confirm that the reference frequency is a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../../work/wt-i18n/ui/test/fft/fftTestFiles.cpp" line="-128"/>
        <location line="+83"/>
        <location line="+51"/>
        <source>Data processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Fundamental: %1 V  %2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fft/fftTestFiles.cpp" line="-137"/>
        <location line="+56"/>
        <location line="+2"/>
        <source>Export Csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+58"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished">无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Time</source>
        <translation type="unfinished">时间</translation>
    </message>
    <message>
        <location line="+39"/>
        <source> Export succeeded!</source>
        <translation type="unfinished"> 导出成功！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open fftTest file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1: %2</source>
        <translation type="unfinished">%1：%2</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/ui/test/fft/fftTestReport.cpp" line="+30"/>
        <source>fftTest Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save File</source>
        <translation type="unfinished">保存文件</translation>
    </message>
</context>
<context>
    <name>frmInputBox</name>
    <message>
        <location filename="../../work/wt-i18n/toolkit/widgets/frmInputBox.ui" line="+14"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>请输入:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>确定(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>取消(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmset</name>
    <message>
        <location filename="../../work/wt-i18n/settings/frmset.ui" line="+14"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>量程范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Unit of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+997"/>
        <location line="+114"/>
        <location line="+111"/>
        <location line="+111"/>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1323"/>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>RMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>:INPut:MODE RMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>:INPut:MODE AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>:INPut:MODE DC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VMEan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>:INPut:MODE VMEan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>crest factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CF3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>:INPut:CFACtor 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CF6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>:INPut:CFACtor 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+116"/>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+169"/>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-121"/>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+68"/>
        <source>U External sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I External sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>接线滤波</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>WIRing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>:INPut:WIRing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>:RATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>:INPut:SYNChronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>:MATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Max hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+109"/>
        <location line="+114"/>
        <location line="+564"/>
        <location line="+116"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-900"/>
        <source>:MEASure:MHOLd 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+108"/>
        <location line="+115"/>
        <location line="+564"/>
        <location line="+116"/>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-897"/>
        <source>:MEASure:MHOLd 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>FILTer:Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>:INPut:FILTer:FREQuency 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>:INPut:FILTer:FREQuency 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>FILTer:Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>:INPUT:FILTER:LINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>变比设定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>SCALing:STATe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>:INPut:SCALing:STATe 0 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>:INPut:SCALing:STATe 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>VT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+114"/>
        <location line="+111"/>
        <location line="+111"/>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-310"/>
        <location line="+16"/>
        <location line="+19"/>
        <location line="+79"/>
        <location line="+16"/>
        <location line="+19"/>
        <location line="+76"/>
        <location line="+16"/>
        <location line="+19"/>
        <location line="+76"/>
        <location line="+16"/>
        <location line="+16"/>
        <source>1.000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-365"/>
        <source>ELEMent1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>ELEMent2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>ELEMent3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>CT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+79"/>
        <source>:INPut:SCALing:CT:ELEMent2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>:INPut:SCALing:CT:ELEMent3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../work/wt-i18n/settings/frmset.cpp" line="+191"/>
        <source>SFACtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>:INPut:SCALing:SFACtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>:INPut:SCALing:SFACtor:ELEMent2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>:INPut:SCALing:SFACtor:ELEMent3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../work/wt-i18n/settings/frmset.cpp" line="+1"/>
        <source>EXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>:INPut:CURRent:SRATio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>平均算法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>AVERAGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>STATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>:MEASure:AVERaging:STATe 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>:MEASure:AVERaging:STATe 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>:MEASure:AVERaging:TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>COUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>:MEASure:AVERaging:COUNt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>HARMonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>DISPlay?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>:HARMonics:DISPlay:STATe 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>:HARMonics:DISPlay:STATe 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>PLLSource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>:HARMonics:PLLSource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Thd </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>:HARMonics:THD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>积分记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>INTEGrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+167"/>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-164"/>
        <source>:INTEGrate:START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+167"/>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-164"/>
        <source>:INTEGrate:STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>:INTEGRATE:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>TIMer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+29"/>
        <location line="+29"/>
        <source>:INTEGrate:TIMer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+29"/>
        <location line="+116"/>
        <location line="+29"/>
        <source>：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-103"/>
        <source>STORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>:STORe:STATe 1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>:STORe:STATe 0 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>INTerval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+29"/>
        <location line="+29"/>
        <source>:STORe:INTerval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/settings/frmset.cpp" line="-120"/>
        <source>RANGe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCALing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIRing/FILTer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>INTEGrate/STORe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>INTEGrate TIMer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>STORe INTerval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>VT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 of element %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmsetA</name>
    <message>
        <location filename="../../work/wt-i18n/settings/frmsetA.ui" line="+14"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>量程范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+103"/>
        <location line="+167"/>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-154"/>
        <source>I  r a n g e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+179"/>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-163"/>
        <source>k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+93"/>
        <source>U r a n g e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>crest factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CF3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>CF6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+19"/>
        <location line="+712"/>
        <location line="+92"/>
        <source>保持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-801"/>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+19"/>
        <source>Max保持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MaxH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+1138"/>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1119"/>
        <location line="+911"/>
        <location line="+195"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1087"/>
        <source>UNIT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>TYPE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1113"/>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1094"/>
        <location line="+1068"/>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1049"/>
        <location line="+1062"/>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1043"/>
        <location line="+828"/>
        <location line="+163"/>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-966"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <source>3P4W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>WIRing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>RATE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>PowerTest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>变比设定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>SCALing:STATe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>VT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SFACtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>EXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <source>1.000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>滤波设定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>FILTer:Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+64"/>
        <source>FREQ(kHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-32"/>
        <source>FILTer:Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+68"/>
        <source>平均算法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>AVERAGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>STATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>COUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>HARMonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>PLLSource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Thd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>积分记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>INTEGrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Independent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ACAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+91"/>
        <source>All On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Mode</source>
        <translation type="unfinished">模式</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>QMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>WPType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reset</source>
        <translation type="unfinished">复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E1:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E2:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E3:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E4:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E5:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E6:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+26"/>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmsetT537</name>
    <message>
        <location filename="../../work/wt-i18n/settings/frmsetT537.ui" line="+14"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>量程范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+103"/>
        <location line="+167"/>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-154"/>
        <source>I  r a n g e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+179"/>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-163"/>
        <source>k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+93"/>
        <source>U r a n g e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>crest factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CF3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>CF6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+19"/>
        <location line="+782"/>
        <location line="+92"/>
        <source>保持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-871"/>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+19"/>
        <source>Max保持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MaxH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+1220"/>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1201"/>
        <location line="+993"/>
        <location line="+195"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1169"/>
        <source>UNIT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>TYPE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1195"/>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1176"/>
        <location line="+1150"/>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1131"/>
        <location line="+1144"/>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1125"/>
        <location line="+910"/>
        <location line="+163"/>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1048"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+161"/>
        <location line="+16"/>
        <source>3P4W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-164"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>WIRing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>RATE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>PowerTest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+926"/>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-907"/>
        <location line="+920"/>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-875"/>
        <source>变比设定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>SCALing:STATe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>VT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SFACtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>EXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <source>1.000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>滤波设定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>FILTer:Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+64"/>
        <source>FREQ(kHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-32"/>
        <source>FILTer:Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+68"/>
        <source>平均算法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>AVERAGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>STATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>COUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>HARMonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>PLLSource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Thd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>积分记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>INTEGrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Independent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ACAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+117"/>
        <source>All On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Mode</source>
        <translation type="unfinished">模式</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>QMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>WPType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reset</source>
        <translation type="unfinished">复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E1:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E2:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E3:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E4:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E5:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E6:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E7:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E8:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+26"/>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmsetZ512</name>
    <message>
        <location filename="../../work/wt-i18n/settings/frmsetZ512.ui" line="+14"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <location filename="../../work/wt-i18n/settings/frmsetZ512.cpp" line="+46"/>
        <source>RANGe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Unit of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1327"/>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1320"/>
        <location line="+1336"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1329"/>
        <location line="+1345"/>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1338"/>
        <location line="+1354"/>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1332"/>
        <source>crest factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CF3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>:INPut:CFACtor 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CF6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>:INPut:CFACtor 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+147"/>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+116"/>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+169"/>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-121"/>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>External Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../work/wt-i18n/settings/frmsetZ512.cpp" line="+2"/>
        <source>Input Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+295"/>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-272"/>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>WIRing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>:INPut:WIRing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>:INPut:SYNChronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>FILTer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>FILTer:Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+69"/>
        <source>1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+69"/>
        <source>kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-48"/>
        <source>FILTer:Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <location filename="../../work/wt-i18n/settings/frmsetZ512.cpp" line="-1"/>
        <source>SCALing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>SCALing:STATe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>VT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+29"/>
        <location line="+29"/>
        <location line="+29"/>
        <source>1.000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-84"/>
        <source>ELEMent1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../work/wt-i18n/settings/frmsetZ512Input.cpp" line="+95"/>
        <source>SFACtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>:INPut:SCALing:SFACtor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../work/wt-i18n/settings/frmsetZ512Input.cpp" line="+1"/>
        <source>EXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>:INPut:CURRent:SRATio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../work/wt-i18n/settings/frmsetZ512.cpp" line="+3"/>
        <source>Measure Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>AVERAGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>STATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>COUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>:MEASure:AVERaging:COUNt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>HARMonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Harm Std</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>PLLSource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+18"/>
        <location filename="../../work/wt-i18n/settings/frmsetZ512.cpp" line="-1"/>
        <source>Sampling/Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>:RATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Phase Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Data Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Hold display and communication data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Max hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>:MEASure:MHOLd 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>:MEASure:MHOLd 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+30"/>
        <location filename="../../work/wt-i18n/settings/frmsetZ512.cpp" line="+2"/>
        <source>Integration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Independent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+77"/>
        <source>All On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start</source>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reset</source>
        <translation type="unfinished">复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E1:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E2:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E3:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E4:RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timer: 0:0:0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/settings/frmsetZ512.cpp" line="+38"/>
        <source>LINEAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXPONENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/settings/frmsetZ512Input.cpp" line="-3"/>
        <source>VT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+95"/>
        <source>Prompt</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not enough remaining channels to set this wiring mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/settings/frmsetZ512Measure.cpp" line="+131"/>
        <source>Detail Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+105"/>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>messgeWindow</name>
    <message>
        <location filename="../../work/wt-i18n/app/services/messgeWindow.cpp" line="+17"/>
        <source>Data processing... please wait</source>
        <translation type="unfinished">数据处理中……请稍候</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Data loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plot</name>
    <message>
        <location filename="../../work/wt-i18n/toolkit/plot/plot.ui" line="+7"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-scale Y by the points in the visible window while data is arriving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y axis auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Y-Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pqevent</name>
    <message>
        <location filename="../../work/wt-i18n/ui/test/vodevu/session/PqEventNames.cpp" line="+10"/>
        <source>Voltage sag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Voltage swell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage interruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overcurrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage transient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source> (frame loss)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>spreadSheet</name>
    <message>
        <location filename="../../work/wt-i18n/editors/spreadsheet/SheetWindowSetup.cpp" line="+36"/>
        <source>Enter a formula or value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open (VeVedu)</source>
        <translation>打开 (VeVedu)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save (VeVedu)</source>
        <translation>保存 (VeVedu)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open (Excel)</source>
        <translation>打开 (Excel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as (Excel)</source>
        <translation>另存为 (Excel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/editors/spreadsheet/SheetFileCommands.cpp" line="+25"/>
        <source>VeVedu - Spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sheet has changed.
Save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+57"/>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+14"/>
        <source>VeVedu Files (*.vevedu);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+18"/>
        <source>VeVedu - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+10"/>
        <location line="+38"/>
        <location line="+27"/>
        <location line="+15"/>
        <location line="+7"/>
        <location line="+37"/>
        <location filename="../../work/wt-i18n/editors/spreadsheet/SheetImages.cpp" line="+160"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+90"/>
        <location line="+7"/>
        <source>Cannot save the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Invalid file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 of the document&apos;s pictures was not loaded: the pictures of a sheet may take %2 million pixels together, %3 pictures at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of the document&apos;s pictures were not loaded: the pictures of a sheet may take %2 million pixels together, %3 pictures at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+21"/>
        <source>Open Excel file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Cannot open the Excel file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save as Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+59"/>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-59"/>
        <source>The Excel file has been saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot save the Excel file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>HTML Files (*.html);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../work/wt-i18n/editors/spreadsheet/SheetWindowSetup.cpp" line="+1"/>
        <source>Export as PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PDF file exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot export the PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-54"/>
        <location filename="../../work/wt-i18n/editors/spreadsheet/SheetWindowSetup.cpp" line="+1"/>
        <source>Export as HTML</source>
        <translation>导出为 HTML</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/editors/spreadsheet/SheetWindowSetup.cpp" line="+1"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center horizontally</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center vertically</source>
        <translation>垂直居中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge cells</source>
        <translation>合并单元格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Split cells</source>
        <translation>拆分单元格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert image file</source>
        <translation>插入图片文件</translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/editors/spreadsheet/SheetImages.cpp" line="-6"/>
        <source>Select image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image files (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot load the image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../work/wt-i18n/editors/spreadsheet/SheetWindowSetup.cpp" line="+1"/>
        <source>Paste image</source>
        <translation>粘贴图片</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No image in the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click to select the image to delete first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/editors/spreadsheet/SheetWindowSetup.cpp" line="+1"/>
        <source>Delete selected image</source>
        <translation>删除所选图片</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert {key}</source>
        <translation>插入 {key}</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add conditional format</source>
        <translation>添加条件格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage conditional formats</source>
        <translation>管理条件格式</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/editors/spreadsheet/spreadSheet.cpp" line="+116"/>
        <source>Select font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Conditional format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conditional format added and applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Insert placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter a name (without {}):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select a cell first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/editors/spreadsheet/SheetDocumentFile.cpp" line="+26"/>
        <source>The document takes %1 MB; a spreadsheet document may take %2 MB at most.</source>
        <translation>该文档大小为 %1 MB；电子表格文档最大为 %2 MB。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The document holds %1 conditional formats; a sheet may hold %2 at most.</source>
        <translation>该文档含有 %1 个条件格式；一个工作表最多可含 %2 个。</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>It was not saved, so that it can be opened again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/editors/spreadsheet/MeasurementItemTree.cpp" line="+36"/>
        <source>Data item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T543F data (realtime)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>T543F fluctuation data (realtime)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Static parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistive parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Transient parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load-on parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load-off parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/editors/spreadsheet/SheetExcel.cpp" line="+108"/>
        <source>The sheet %1 was not imported: only the current sheet &quot;%2&quot; was.</source>
        <translation>工作表 %1 未导入：只导入了当前工作表“%2”。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sheets %1 were not imported: only the current sheet &quot;%2&quot; was.</source>
        <translation>工作表 %1 未导入：只导入了当前工作表“%2”。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 row beyond row %2 was not imported (the sheet&apos;s cells reach row %3).</source>
        <translation>第 %2 行之后的 %1 行未导入（该工作表的单元格延伸到第 %3 行）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 rows beyond row %2 were not imported (the sheet&apos;s cells reach row %3).</source>
        <translation>第 %2 行之后的 %1 行未导入（该工作表的单元格延伸到第 %3 行）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 column beyond column %2 was not imported (the sheet&apos;s cells reach column %3).</source>
        <translation>第 %2 列之后的 %1 列未导入（该工作表的单元格延伸到第 %3 列）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 columns beyond column %2 were not imported (the sheet&apos;s cells reach column %3).</source>
        <translation>第 %2 列之后的 %1 列未导入（该工作表的单元格延伸到第 %3 列）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 picture was not imported: it lies beyond the grid, or the sheet shows no more.</source>
        <translation>%1 张图片未导入：图片位于表格范围之外，或工作表已无法显示更多图片。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pictures were not imported: they lie beyond the grid, or the sheet shows no more.</source>
        <translation>%1 张图片未导入：图片位于表格范围之外，或工作表已无法显示更多图片。</translation>
    </message>
</context>
<context>
    <name>uiWelcome</name>
    <message>
        <location filename="../../work/wt-i18n/app/uiWelcome.cpp" line="+15"/>
        <source>Welcome , you can perform the following operations:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wordPad</name>
    <message>
        <location filename="../../work/wt-i18n/editors/wordpad/TemplateMarkup.cpp" line="+47"/>
        <source>Chart placeholder
replaced with real data at runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../work/wt-i18n/editors/wordpad/wordPad.cpp" line="+63"/>
        <source>Word-like Editor[*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new document</source>
        <translation>新建文档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing document</source>
        <translation>打开已有文档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the document</source>
        <translation>保存文档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the document under a new name</source>
        <translation>以新名称保存文档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print the document</source>
        <translation>打印文档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export PDF...</source>
        <translation>导出 PDF(&amp;E)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as PDF</source>
        <translation>保存为 PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit the application</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo the last action</source>
        <translation>撤销上一步操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo the last action</source>
        <translation>重做上一步操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cut the selected text</source>
        <translation>剪切所选文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy the selected text</source>
        <translation>复制所选文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paste from the clipboard</source>
        <translation>从剪贴板粘贴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select all text</source>
        <translation>选择全部文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Find text in the document</source>
        <translation>在文档中查找文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace...</source>
        <translation>替换(&amp;R)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace text in the document</source>
        <translation>替换文档中的文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bold</source>
        <translation>加粗(&amp;B)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Make the text bold</source>
        <translation>将文本加粗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Italic</source>
        <translation>倾斜(&amp;I)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Make the text italic</source>
        <translation>将文本设为倾斜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Underline</source>
        <translation>下划线(&amp;U)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Underline the text</source>
        <translation>为文本加下划线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Font...</source>
        <translation>字体(&amp;F)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change the font</source>
        <translation>更改字体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text &amp;Color...</source>
        <translation>文字颜色(&amp;C)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change the text color</source>
        <translation>更改文字颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Background Color...</source>
        <translation>背景颜色(&amp;B)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change the background color</source>
        <translation>更改背景颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Align Left</source>
        <translation>左对齐(&amp;A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Align the text left</source>
        <translation>文本左对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Center</source>
        <translation>居中(&amp;C)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Center the text</source>
        <translation>文本居中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Align Right</source>
        <translation>右对齐(&amp;A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Align the text right</source>
        <translation>文本右对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Justify</source>
        <translation>两端对齐(&amp;J)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Justify the text</source>
        <translation>文本两端对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Increase Indent</source>
        <translation>增加缩进(&amp;I)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Increase the indent</source>
        <translation>增加缩进量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Decrease Indent</source>
        <translation>减少缩进(&amp;D)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Decrease the indent</source>
        <translation>减少缩进量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Insert Image...</source>
        <translation>插入图片(&amp;I)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Insert image</source>
        <translation>插入图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit Image...</source>
        <translation>编辑图片(&amp;E)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the selected image</source>
        <translation>编辑所选图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete Image</source>
        <translation>删除图片(&amp;D)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the selected image</source>
        <translation>删除所选图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset Zoom</source>
        <translation>重置缩放(&amp;R)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset the zoom to 100%</source>
        <translation>将缩放重置为 100%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show the application&apos;s About dialog</source>
        <translation>显示程序的“关于”对话框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert table</source>
        <translation>插入表格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert {key}</source>
        <translation>插入 {key}</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Insert field</source>
        <translation>插入字段</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open template</source>
        <translation>打开模板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save template</source>
        <translation>保存模板</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Format(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paragraph(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Page: 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+41"/>
        <location line="+7"/>
        <location line="+62"/>
        <location line="+262"/>
        <source>Qt Word-like Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-372"/>
        <source>The document has changed.
Save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Qt Word-like Editor[*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New document created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+46"/>
        <source>Open Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+7"/>
        <source>Cannot read file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+68"/>
        <source>%1[*] - Qt Word-like Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-67"/>
        <source>File loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+37"/>
        <source>Save Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished">无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>File saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Print</source>
        <translation type="unfinished">打印</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Page: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>Zoom: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset to 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About Qt Word-like Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;h2&gt;Qt Word-like Editor 1.0&lt;/h2&gt;&lt;p&gt;A simple word processor built with Qt.&lt;/p&gt;&lt;p&gt;This example demonstrates image insertion, resizing, and positioning.&lt;/p&gt;&lt;p&gt;Features:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Rich text editing&lt;/li&gt;&lt;li&gt;Image insertion and editing&lt;/li&gt;&lt;li&gt;Image resizing, rotation, and alignment&lt;/li&gt;&lt;li&gt;Mouse hover to select images&lt;/li&gt;&lt;li&gt;Double-click to edit images&lt;/li&gt;&lt;li&gt;Multiple font formatting options&lt;/li&gt;&lt;li&gt;Document save/load in HTML format&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Tables cannot be nested more than %1 deep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Insert placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter a name (without {}):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Found %1 placeholder(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chart size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Inserted: {%1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Image selected - Double-click to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Insert Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Image inserted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Image updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image deleted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
