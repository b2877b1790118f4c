<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BandTables</name>
    <message>
        <location filename="../../work/main/ui/test/shared/panel/BandTables.cpp" line="+129"/>
        <location line="+31"/>
        <source>Time(ms)</source>
        <translation>时间(ms)</translation>
    </message>
</context>
<context>
    <name>ChannelTree</name>
    <message>
        <location filename="../../work/main/ui/test/shared/ChannelTree.cpp" line="+26"/>
        <source>parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base</source>
        <translation>瞬时值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RMS</source>
        <translation>有效值</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please select the curve color</source>
        <translation>请选择曲线颜色</translation>
    </message>
</context>
<context>
    <name>ChartPanel</name>
    <message>
        <location filename="../../work/main/ui/test/shared/panel/ChartPanel.cpp" line="+86"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Y-Reset</source>
        <translation>Y轴复位</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scroll</source>
        <translation>滚动</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Clear this mark</source>
        <translation>清除此标记</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear all mark</source>
        <translation>清除所有标记</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Add to Comparison Area</source>
        <translation>添加到对比区</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Comparison Area (Right Axis)</source>
        <translation>添加到对比区(右轴)</translation>
    </message>
</context>
<context>
    <name>ChartViewTools</name>
    <message>
        <location filename="../../work/main/ui/test/shared/ChartViewTools.cpp" line="+24"/>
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
        <location filename="../../work/main/settings/engine/CommandText.cpp" line="+36"/>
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
        <translation>控制字符 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, which the analyser&apos;s Latin-1 text cannot carry</source>
        <translation>%1，分析仪的 Latin-1 文本无法表示该字符</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>&quot;%1&quot;, which is no number</source>
        <translation>“%1”，不是数字</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot;, which is no whole number</source>
        <translation>“%1”，不是整数</translation>
    </message>
</context>
<context>
    <name>ComtradeCffWriter</name>
    <message>
        <location filename="../../work/main/store/ComtradeCffWriter.cpp" line="+52"/>
        <source>Channel count is 0</source>
        <translation>通道数为 0</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample count is 0</source>
        <translation>采样点数为 0</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample buffer size does not match sample count x channel count</source>
        <translation>采样缓冲区大小与“采样点数 × 通道数”不符</translation>
    </message>
    <message>
        <location line="+264"/>
        <source>Cannot create directory: %1</source>
        <translation>无法创建目录：%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>ComtradeFileReader</name>
    <message>
        <location filename="../../work/main/analysis/ComtradeFileReader.cpp" line="+101"/>
        <location line="+183"/>
        <location line="+39"/>
        <source>Cannot open %1.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <location line="-217"/>
        <source>Line %1 of the cfg is too long.</source>
        <translation>cfg 文件第 %1 行过长。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The cfg is empty.</source>
        <translation>cfg 文件为空。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Line 2 counts no analog and no digital channel.</source>
        <translation>第 2 行未统计任何模拟量或数字量通道。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line 2 counts more channels than the standard allows (%1).</source>
        <translation>第 2 行统计的通道数超出标准允许的上限(%1)。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The cfg ends inside the analog channel lines (channel %1 of %2).</source>
        <translation>cfg 文件在模拟量通道行中提前结束(第 %1 个通道，共 %2 个)。</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+75"/>
        <source>D%1</source>
        <translation>D%1</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>The sampling rate %1 is not a number.</source>
        <translation>采样率 %1 不是数字。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The cfg counts %1 channels, more than the %2 bytes of the data file can hold.</source>
        <translation>cfg 文件统计了 %1 个通道，超出数据文件 %2 字节所能容纳的数量。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The data file (%1 bytes) holds no complete record of %2 analog and %3 digital channels (%4 bytes each).</source>
        <translation>数据文件(%1 字节)中没有包含 %2 个模拟量通道和 %3 个数字量通道的完整记录(每条记录 %4 字节)。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Unknown data format.</source>
        <translation>未知的数据格式。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Line %1 of the data file is too long.</source>
        <translation>数据文件第 %1 行过长。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The data file holds no sample.</source>
        <translation>数据文件中没有采样点。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The data file holds no complete record.</source>
        <translation>数据文件中没有完整的记录。</translation>
    </message>
</context>
<context>
    <name>ConditionalFormatDialog</name>
    <message>
        <location filename="../../work/main/editors/spreadsheet/ConditionalFormatDialog.cpp" line="+17"/>
        <source>Edit conditional format</source>
        <translation>编辑条件格式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conditional format</source>
        <translation>条件格式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Condition expression:</source>
        <translation>条件表达式：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Condition expression (e.g. B5&lt;0):</source>
        <translation>条件表达式(例如 B5&lt;0)：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Replace cell content</source>
        <translation>替换单元格内容</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace with:</source>
        <translation>替换为：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>e.g. Fail</source>
        <translation>例如 不合格</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Font color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Select font color</source>
        <translation>选择字体颜色</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Background color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Select background color</source>
        <translation>选择背景颜色</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format settings:</source>
        <translation>格式设置：</translation>
    </message>
</context>
<context>
    <name>ConditionalFormatManager</name>
    <message>
        <location filename="../../work/main/editors/spreadsheet/ConditionalFormatManager.cpp" line="+18"/>
        <source>Manage conditional formats</source>
        <translation>管理条件格式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace text</source>
        <translation>替换文本</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Font color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Background color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(none)</source>
        <translation>(无)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Delete failed</source>
        <translation>删除失败</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select the conditional format to delete first</source>
        <translation>请先选择要删除的条件格式</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deleted successfully</source>
        <translation>删除成功</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conditional format deleted</source>
        <translation>条件格式已删除</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edit failed</source>
        <translation>编辑失败</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select the conditional format to edit first</source>
        <translation>请先选择要编辑的条件格式</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Edited successfully</source>
        <translation>编辑成功</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conditional format updated</source>
        <translation>条件格式已更新</translation>
    </message>
</context>
<context>
    <name>ConfigTemplateFile</name>
    <message>
        <location filename="../../work/main/views/configuration/ConfigTemplateFile.cpp" line="+26"/>
        <source>%1 could not be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+18"/>
        <source>%1 could not be opened: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+46"/>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>%1 is larger than %2 MB: it is no configuration template</source>
        <translation>%1 大于 %2 MB：不是配置模板</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is no configuration template (%2 unreadable)</source>
        <translation>%1 不是配置模板(%2无法读取)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its head</source>
        <translation>其文件头</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its tree</source>
        <translation>其树结构</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is no configuration template (the item &quot;%2&quot;: %3)</source>
        <translation>%1 不是配置模板(项“%2”：%3)</translation>
    </message>
</context>
<context>
    <name>Configure</name>
    <message>
        <location filename="../../work/main/settings/Configure.ui" line="+20"/>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Controllable unit</source>
        <translation>可控单元</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ELEMENT1</source>
        <translation>ELEMENT1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ELEMENT2</source>
        <translation>ELEMENT2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ELEMENT3</source>
        <translation>ELEMENT3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ELEMENT4</source>
        <translation>ELEMENT4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ELEMENT5</source>
        <translation>ELEMENT5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ELEMENT6</source>
        <translation>ELEMENT6</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Voltage Range</source>
        <translation>电压量程</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>1000V</source>
        <translation>1000V</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>600V</source>
        <translation>600V</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>300V</source>
        <translation>300V</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>150V</source>
        <translation>150V</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>100V</source>
        <translation>100V</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>60V</source>
        <translation>60V</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>30V</source>
        <translation>30V</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>15V</source>
        <translation>15V</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Current Range</source>
        <translation>电流量程</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>50A</source>
        <translation>50A</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>20A</source>
        <translation>20A</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>10A</source>
        <translation>10A</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>5A</source>
        <translation>5A</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>2A</source>
        <translation>2A</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>1A</source>
        <translation>1A</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>500mA</source>
        <translation>500mA</translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <location line="+60"/>
        <source>200mA</source>
        <translation>200mA</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../work/main/settings/Configure.cpp" line="+73"/>
        <location line="+15"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Please select at least one unit in the settings</source>
        <translation>请在设置中至少选择一个单元</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Please select at least one voltage and current range for each unit in the settings</source>
        <translation>请在设置中为每个单元至少选择一个电压量程和一个电流量程</translation>
    </message>
</context>
<context>
    <name>ConsolidationCsv</name>
    <message>
        <location filename="../../work/main/views/consolidation/ConsolidationCsv.cpp" line="+34"/>
        <source>%1 could not be opened: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>CountCode</name>
    <message>
        <location filename="../../work/main/toolkit/widgets/CountCode.cpp" line="+87"/>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear results</source>
        <translation>清除结果</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Files</source>
        <translation>文件数</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+34"/>
        <source>Code lines</source>
        <translation>代码行数</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bytes</source>
        <translation>字节数</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+25"/>
        <source>Comment lines</source>
        <translation>注释行数</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+17"/>
        <source>Total lines</source>
        <translation>总行数</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>Blank lines</source>
        <translation>空行数</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Filter</source>
        <translation>过滤</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Separate by spaces, e.g. *.h *.cpp *.c</source>
        <translation>以空格分隔，例如 *.h *.cpp *.c</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Code files (%1)</source>
        <translation>代码文件 (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
</context>
<context>
    <name>CsvFileReader</name>
    <message>
        <location filename="../../work/main/viewers/data/CsvFileReader.cpp" line="+52"/>
        <source>%1 cannot be opened: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+166"/>
        <location line="+36"/>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>%1 is not a CSV table: it holds binary data.</source>
        <translation>%1 不是 CSV 表格：其中含有二进制数据。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not opened: its line %2 is longer than %3 bytes, more than a line of a CSV table the viewers read.</source>
        <translation>未打开 %1：其第 %2 行超过 %3 字节，超出查看器可读取的 CSV 表格行长度。</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>%1 is not a CSV table: its first line holds binary data.</source>
        <translation>%1 不是 CSV 表格：其第一行含有二进制数据。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is not opened: its header names %2 columns, more than the %3 columns the viewers read.</source>
        <translation>未打开 %1：其表头有 %2 列，超出查看器可读取的 %3 列。</translation>
    </message>
</context>
<context>
    <name>CsvImportLog</name>
    <message>
        <location filename="../../work/main/ui/test/shared/session/CsvImportLog.cpp" line="+42"/>
        <location line="+26"/>
        <source>not a text table</source>
        <translation>不是文本表格</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>not text</source>
        <translation>不是文本</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line too long</source>
        <translation>行过长</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>expected %1 fields</source>
        <translation>应为 %1 个字段</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>time is not a number</source>
        <translation>时间不是数字</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>time out of range</source>
        <translation>时间超出范围</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>time not after the row before</source>
        <translation>时间未晚于上一行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no data rows</source>
        <translation>无数据行</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no data rows (%1)</source>
        <translation>无数据行(%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1; %2 lines skipped</source>
        <translation>%1；已跳过 %2 行</translation>
    </message>
</context>
<context>
    <name>DataExportFlow</name>
    <message>
        <location filename="../../work/main/ui/test/shared/DataExportFlow.cpp" line="+13"/>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Data processing...</source>
        <translation>数据处理中...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>

Files written so far:
%1</source>
        <translation>

已写入的文件：
%1</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <location filename="../../work/main/app/DeviceTable.cpp" line="+9"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connectable</source>
        <translation>可连接</translation>
    </message>
</context>
<context>
    <name>DialogPara</name>
    <message>
        <location filename="../../work/main/views/paramtree/DialogPara.ui" line="+14"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Para_edit</source>
        <translation>Para_edit</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SCPI</source>
        <translation>SCPI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../../work/main/views/paramtree/DialogPara.cpp" line="+26"/>
        <source>Starts with a non-digit, up to 12 characters</source>
        <translation>以非数字开头，最多 12 个字符</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please select the curve color</source>
        <translation>请选择曲线颜色</translation>
    </message>
</context>
<context>
    <name>DipReport</name>
    <message>
        <location filename="../../work/main/ui/test/shared/report/DipReport.cpp" line="+67"/>
        <source>Occurrence time</source>
        <translation>发生时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous injection start time</source>
        <translation>持续注入开始时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End time of continuous injection</source>
        <translation>持续注入结束时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drop depth U1</source>
        <translation>跌落深度 U1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reactive current injection Iq1</source>
        <translation>无功电流注入 Iq1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dynamic response time</source>
        <translation>动态响应时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keep connected?</source>
        <translation>是否保持并网？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reactive current effective output?</source>
        <translation>无功电流是否有效输出？</translation>
    </message>
</context>
<context>
    <name>DipReportFiles</name>
    <message>
        <location filename="../../work/main/ui/test/shared/report/DipReportFiles.cpp" line="+20"/>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The report could not be written to %1: %2</source>
        <translation>无法将报告写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>DlgExport</name>
    <message>
        <location filename="../../work/main/ui/test/shared/DlgExport.cpp" line="+33"/>
        <source>Off    (12800/s)</source>
        <translation>关闭    (12800/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 8pts    (1600/s)</source>
        <translation> 8点    (1600/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>16pts     (800/s)</source>
        <translation>16点     (800/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32pts     (400/s)</source>
        <translation>32点     (400/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>64pts     (200/s)</source>
        <translation>64点     (200/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>128pts    (100/s)</source>
        <translation>128点    (100/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>256pts     (50/s)</source>
        <translation>256点     (50/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>512pts     (25/s)</source>
        <translation>512点     (25/s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No decimation</source>
        <translation>不分文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>100K</source>
        <translation>100K</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>500K</source>
        <translation>500K</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1000K</source>
        <translation>1000K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> File apart :</source>
        <translation> 分文件：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extraction</source>
        <translation>抽样</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>csv(*.csv)</source>
        <translation>csv(*.csv)</translation>
    </message>
</context>
<context>
    <name>DlgSet</name>
    <message>
        <location filename="../../work/main/ui/test/shared/DlgSet.cpp" line="+16"/>
        <source>Off    (12800/s)</source>
        <translation>关闭    (12800/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 8pts    (1600/s)</source>
        <translation> 8点    (1600/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>16pts     (800/s)</source>
        <translation>16点     (800/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32pts     (400/s)</source>
        <translation>32点     (400/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>64pts     (200/s)</source>
        <translation>64点     (200/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>128pts    (100/s)</source>
        <translation>128点    (100/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>256pts     (50/s)</source>
        <translation>256点     (50/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>512pts     (25/s)</source>
        <translation>512点     (25/s)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fast sampling</source>
        <translation>快速采样</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sampling</source>
        <translation>抽样</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base frequency</source>
        <translation>基准频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated voltage</source>
        <translation>额定电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fault handling:</source>
        <translation>故障处理：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note: Fault handling is based on a voltage change of more than 10%.</source>
        <translation>注：故障处理以电压变化超过 10% 为依据。</translation>
    </message>
</context>
<context>
    <name>DocFile</name>
    <message>
        <location filename="../../work/main/app/DocFile.cpp" line="+211"/>
        <source>file save failed</source>
        <translation>文件保存失败</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>file load failed</source>
        <translation>文件加载失败</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>MORVANE</source>
        <translation>MORVANE</translation>
    </message>
</context>
<context>
    <name>DragModeDialog</name>
    <message>
        <location filename="../../work/main/toolkit/widgets/DragModeDialog.cpp" line="+15"/>
        <source>Drag settings</source>
        <translation>拖动设置</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose the drag behavior:</source>
        <translation>选择拖动方式：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Child node: append to the target&apos;s children</source>
        <translation>子节点：追加到目标的子节点末尾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sibling node: insert above the target</source>
        <translation>同级节点：插入到目标上方</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sibling node: insert below the target</source>
        <translation>同级节点：插入到目标下方</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drag node: %1, target node: %2. Choose the operation:</source>
        <translation>拖动节点：%1，目标节点：%2。请选择操作：</translation>
    </message>
</context>
<context>
    <name>ElementFormEngine</name>
    <message>
        <location filename="../../work/main/settings/engine/ElementFormEngine.cpp" line="+184"/>
        <source>VT</source>
        <translation>VT 变比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CT</source>
        <translation>CT 变比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SFACtor</source>
        <translation>比例系数(SFACtor)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXT</source>
        <translation>外部传感器系数(EXT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate</source>
        <translation>更新率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SYNC</source>
        <translation>同步源(SYNC)</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Timer (hours)</source>
        <translation>定时器(小时)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer (minutes)</source>
        <translation>定时器(分钟)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer (seconds)</source>
        <translation>定时器(秒)</translation>
    </message>
</context>
<context>
    <name>ElementIntegration</name>
    <message>
        <location filename="../../work/main/settings/engine/ElementIntegration.cpp" line="+307"/>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time up</source>
        <translation>定时到</translation>
    </message>
</context>
<context>
    <name>EventCsvWriter</name>
    <message>
        <location filename="../../work/main/store/EventCsvWriter.cpp" line="+72"/>
        <source>Cannot create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Failed to write %1: %2</source>
        <translation>写入 %1 失败：%2</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>No channels, cannot write CSV</source>
        <translation>没有通道，无法写入 CSV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waveform data incomplete (need %1 floats, got %2)</source>
        <translation>波形数据不完整(需要 %1 个浮点数，实际 %2 个)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid sample rate</source>
        <translation>采样率无效</translation>
    </message>
</context>
<context>
    <name>EventExportDialogs</name>
    <message>
        <location filename="../../work/main/ui/test/shared/EventExportDialogs.cpp" line="+34"/>
        <source>
...(%1 more omitted)</source>
        <translation>
...(另有 %1 项已省略)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>With the current before/after settings every event window is empty; nothing to export.</source>
        <translation>按当前的事件前/后时长设置，所有事件窗口均为空，没有可导出的内容。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CSV is a text format; this export is estimated at about %1 MB (%2 events, %3 samples in total x 36 channels).

If the size looks too large, reduce the &quot;Before/After event&quot; times first, or switch to a binary format such as COMTRADE / MATLAB.
Continue?</source>
        <translation>CSV 为文本格式，本次导出预计约 %1 MB(%2 个事件，共 %3 个采样点 × 36 个通道)。

如果文件过大，请先缩短“事件前/事件后”时长，或改用 COMTRADE / MATLAB 等二进制格式。
是否继续？</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>This export keeps the waveforms of all events in memory at the same time; estimated about %1 MB.
(%2 events x about %3 points/event x 36 channels x 4 bytes)

Consider reducing the &quot;Before/After event&quot; times or exporting in batches. Continue?</source>
        <translation>本次导出需要同时将所有事件的波形保存在内存中，预计约 %1 MB。
(%2 个事件 × 约 %3 点/事件 × 36 个通道 × 4 字节)

建议缩短“事件前/事件后”时长或分批导出。是否继续？</translation>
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
        <translation>导出完成：%1 个事件(其中 %2 个波形完整)
文件：%3
大小：%4 MB
耗时 %5 ms

在 MATLAB 中 load 之后：
  evSeq / evType / evTimeStr / evSeverity ... 为事件列表
  data(:,:,k) 为第 k 个事件的波形([采样点 × 36 个通道])
  tRelMs(:,k) 为对应的相对触发点的时间轴(ms)
  chNames / chUnits 为通道名称和单位</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

Viewer script generated: %1
(run plot_events in MATLAB to pick an event from the list and plot it)</source>
        <translation>

已生成查看脚本：%1
(在 MATLAB 中运行 plot_events，可从列表中选择事件并绘图)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>

(Note: the companion script %1 could not be generated: %2)</source>
        <translation>

(注：无法生成配套脚本 %1：%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

%1 events failed to read (marked evValid=0 in the file, waveform is NaN):
</source>
        <translation>

%1 个事件读取失败(文件中标记为 evValid=0，波形为 NaN)：
</translation>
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
        <translation>导出完成：%1 个事件(其中 %2 个波形完整)
文件：%3
大小：%4 MB
耗时 %5 ms

可用 h5py / pandas / HDFView 读取：
  data[k]          为第 k 个事件的波形([采样点 × 36 个通道])
  tRelMs[k]        为对应的相对触发点的时间轴(ms)
  event_* 数据集   为事件列表(type / start / end / severity / ...)
  chNames / chUnits 为通道名称和单位</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>

%1 events failed to read (marked event_valid=0 in the file, waveform is NaN):
</source>
        <translation>

%1 个事件读取失败(文件中标记为 event_valid=0，波形为 NaN)：
</translation>
    </message>
</context>
<context>
    <name>EventExportFlow</name>
    <message>
        <location filename="../../work/main/ui/test/shared/EventExportFlow.cpp" line="+30"/>
        <source>

%1 incomplete events (type INVALID: a mark was never reached, so the unit did not ride through as required): %2.
Their waveforms run from the before-time to the last mark found (t0 + 2 s when none was) plus the after-time.</source>
        <translation>

%1 个不完整事件(类型 INVALID：某个标记点始终未出现，即被测设备未按要求完成穿越)：%2。
其波形范围从事件前时长开始，到找到的最后一个标记点(若一个都没有则为 t0 + 2 s)再加上事件后时长。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+97"/>
        <source>Length of waveform included before the trigger point</source>
        <translation>触发点之前包含的波形时长</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+97"/>
        <source>Length of waveform included after the trigger point</source>
        <translation>触发点之后包含的波形时长</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+60"/>
        <location line="+42"/>
        <source>Before event</source>
        <translation>事件前</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+60"/>
        <location line="+42"/>
        <source>After event</source>
        <translation>事件后</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose the export folder (one waveform .csv per event, plus a .csv listing all events)</source>
        <translation>选择导出文件夹(每个事件一个波形 .csv 文件，另加一个列出所有事件的 .csv 文件)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>

(Note: the event list %1 could not be written: %2)</source>
        <translation>

(注：无法写入事件列表 %1：%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

%1 events failed to read/write (Valid=0 in the list, no matching waveform file):
</source>
        <translation>

%1 个事件读取/写入失败(列表中 Valid=0，无对应的波形文件)：
</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export failed: the waveforms of %1 events could not be written at all.
%2</source>
        <translation>导出失败：%1 个事件的波形均无法写入。
%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>COMTRADE export range</source>
        <translation>COMTRADE 导出范围</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time kept before the trigger point</source>
        <translation>触发点之前保留的时长</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time kept after the trigger point</source>
        <translation>触发点之后保留的时长</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BINARY 16-bit integers (works with older tools such as PQDiffractor; default)</source>
        <translation>BINARY 16 位整数(兼容 PQDiffractor 等旧工具；默认)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FLOAT32 (new in 2013; preferred by modern tools)</source>
        <translation>FLOAT32(2013 版新增；现代工具推荐)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII text (most compatible, largest files)</source>
        <translation>ASCII 文本(兼容性最好，文件最大)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Also export a single-file .cff (2013 edition)</source>
        <translation>同时导出单文件 .cff(2013 版)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DAT format</source>
        <translation>DAT 格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional output</source>
        <translation>附加输出</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the export folder (one .cfg/.dat file per event)</source>
        <translation>选择导出文件夹(每个事件一组 .cfg/.dat 文件)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Export COMTRADE</source>
        <translation>导出 COMTRADE</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as MATLAB (.mat)</source>
        <translation>导出为 MATLAB (.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export as HDF5 (.h5)</source>
        <translation>导出为 HDF5 (.h5)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Compress datasets (smaller files)</source>
        <translation>压缩数据集(文件更小)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable HDF5 Shuffle+Deflate compression on tRelMs / data.
On by default; h5py / pandas / HDFView all read compressed datasets transparently.</source>
        <translation>对 tRelMs / data 启用 HDF5 Shuffle+Deflate 压缩。
默认开启；h5py / pandas / HDFView 均可透明读取压缩数据集。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export MATLAB</source>
        <translation>导出 MATLAB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export HDF5</source>
        <translation>导出 HDF5</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save the MATLAB file (all events in one .mat, estimated about %1 MB)</source>
        <translation>保存 MATLAB 文件(所有事件保存在一个 .mat 中，预计约 %1 MB)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the HDF5 file (all events in one .h5, estimated about %1 MB)</source>
        <translation>保存 HDF5 文件(所有事件保存在一个 .h5 中，预计约 %1 MB)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MATLAB data file (*.mat)</source>
        <translation>MATLAB 数据文件 (*.mat)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HDF5 data file (*.h5)</source>
        <translation>HDF5 数据文件 (*.h5)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export failed:
%1</source>
        <translation>导出失败：
%1</translation>
    </message>
</context>
<context>
    <name>EventWindowExport</name>
    <message>
        <location filename="../../work/main/ui/test/shared/session/EventWindowExport.cpp" line="+179"/>
        <source>#%1 failed to write CSV: %2</source>
        <translation>#%1 写入 CSV 失败：%2</translation>
    </message>
</context>
<context>
    <name>ExportType</name>
    <message>
        <location filename="../../work/main/app/ExportType.ui" line="+6"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>导出数据选择</source>
        <translation>导出数据选择</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>数据抽样间隔：</source>
        <translation>数据抽样间隔：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>关闭    （12800/s）</source>
        <translation>关闭    （12800/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 8pts    （1600/s）</source>
        <translation> 8pts    （1600/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>16pts     （800/s）</source>
        <translation>16pts     （800/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>32pts     （400/s）</source>
        <translation>32pts     （400/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>64pts     （200/s）</source>
        <translation>64pts     （200/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>128pts    （100/s）</source>
        <translation>128pts    （100/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>256pts     （50/s）</source>
        <translation>256pts     （50/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>512pts     （25/s）</source>
        <translation>512pts     （25/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1280pts   （10/s）</source>
        <translation>1280pts   （10/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12800pts   （1/s）</source>
        <translation>12800pts   （1/s）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>注：开启抽样，则不导出原始波形</source>
        <translation>注：开启抽样，则不导出原始波形</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>导出通道以试验界面选择为准</source>
        <translation>导出通道以试验界面选择为准</translation>
    </message>
</context>
<context>
    <name>ExtractionCurveList</name>
    <message>
        <location filename="../../work/main/ui/test/extraction/ExtractionCurveList.cpp" line="+49"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+18"/>
        <source>Time(ms)</source>
        <translation>时间(ms)</translation>
    </message>
</context>
<context>
    <name>FastChartView</name>
    <message>
        <location filename="../../work/main/ui/test/fast/FastChartView.cpp" line="+260"/>
        <source>Please select the curve color</source>
        <translation>请选择曲线颜色</translation>
    </message>
</context>
<context>
    <name>FastExtraction</name>
    <message>
        <location filename="../../work/main/ui/test/extraction/FastExtraction.cpp" line="+72"/>
        <source>Type(Base)</source>
        <translation>类型(瞬时值)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>Δ</source>
        <translation>Δ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type(RMS)</source>
        <translation>类型(有效值)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time(ms)</source>
        <translation>时间(ms)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Y-Reset</source>
        <translation>Y轴复位</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Timing:</source>
        <translation>计时：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sampling</source>
        <translation>抽样</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off (12800/s)</source>
        <translation>关闭 (12800/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 8pts (1600/s)</source>
        <translation> 8点 (1600/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>16pts (800/s)</source>
        <translation>16点 (800/s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>32pts (400/s)</source>
        <translation>32点 (400/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>128pts (0.5 cycle)</source>
        <translation>128点 (0.5 周波)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>256pts (1 cycle)</source>
        <translation>256点 (1 周波)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>512pts (2 cycles)</source>
        <translation>512点 (2 周波)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/main/ui/test/extraction/FastExtractionTree.cpp" line="+63"/>
        <source>parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Demo</source>
        <translation>演示</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location filename="../../work/main/ui/test/extraction/FastExtractionFiles.cpp" line="+156"/>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/ui/test/extraction/FastExtractionFiles.cpp" line="+45"/>
        <location line="+10"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WORD</source>
        <translation>WORD</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Injection current (A)</source>
        <translation>注入电流 (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage drop to (V)</source>
        <translation>电压跌落至 (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated voltage (V)</source>
        <translation>额定电压 (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated power (kW)</source>
        <translation>额定功率 (kW)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference frequency (Hz)</source>
        <translation>参考频率 (Hz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analyse dip</source>
        <translation>分析跌落</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find t0, t1 and t2 of the dip in the record</source>
        <translation>在记录中查找跌落的 t0、t1 和 t2</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Parameter Set</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/extraction/FastExtractionAnalysis.cpp" line="+37"/>
        <location line="+13"/>
        <location line="+5"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+15"/>
        <location line="+12"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Please do the FastExtraction-test and try again</source>
        <translation>请先进行快速抽取试验，然后重试</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please confirm that the injection current is a valid number.</source>
        <translation>请确认注入电流为有效数字。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please confirm that the voltage drop to(V) is a valid number.</source>
        <translation>请确认“电压跌落至(V)”为有效数字。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm that the rated voltage is a valid number.</source>
        <translation>请确认额定电压为有效数字。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm that the rated power is a valid number.</source>
        <translation>请确认额定功率为有效数字。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm that the reference frequency is a valid number.</source>
        <translation>请确认参考频率为有效数字。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no curve</source>
        <translation>无曲线</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The dip analysis needs the curve %1 as curve %2 and %3 as curve %4; the chart holds %5 and %6 there.</source>
        <translation>跌落分析要求曲线 %1 作为曲线 %2、%3 作为曲线 %4；而图表中这两处分别为 %5 和 %6。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The curve %1 holds no points: only curves ticked during the capture get them.</source>
        <translation>曲线 %1 中没有数据点：只有在采集期间勾选的曲线才有数据。</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/extraction/FastExtractionFiles.cpp" line="-147"/>
        <source>Ecport csv</source>
        <translation>导出 csv</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+75"/>
        <location line="+66"/>
        <location line="+91"/>
        <source>Data processing...</source>
        <translation>数据处理中...</translation>
    </message>
    <message>
        <location line="-227"/>
        <location line="+2"/>
        <source>Export Csv</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="-2"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Export failed!</source>
        <translation> 导出失败！</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Date time</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Open Csv file,OK!</source>
        <translation>打开 CSV 文件成功！</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open FastExtraction file</source>
        <translation>打开快速抽取文件</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 cannot be imported: %2</source>
        <translation>无法导入 %1：%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/extraction/FastExtractionReport.cpp" line="+19"/>
        <source>FastExtraction Report</source>
        <translation>快速抽取报告</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/extraction/FastExtractionTree.cpp" line="+2"/>
        <location line="+26"/>
        <source>Base</source>
        <translation>瞬时值</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>RMS</source>
        <translation>有效值</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sample waveform</source>
        <translation>采样波形</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Edit Parameter</source>
        <translation>编辑参数</translation>
    </message>
</context>
<context>
    <name>FastExtractiondrop</name>
    <message>
        <location filename="../../work/main/ui/test/extraction/FastExtractiondrop.cpp" line="+95"/>
        <source>Y-Reset</source>
        <translation>Y轴复位</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scroll</source>
        <translation>滚动</translation>
    </message>
</context>
<context>
    <name>FastPageFrame</name>
    <message>
        <location filename="../../work/main/ui/test/fast/FastPageFrame.cpp" line="+41"/>
        <source>Double-click to select color</source>
        <translation>双击选择颜色</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type(Base)</source>
        <translation>类型(瞬时值)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type(RMS)</source>
        <translation>类型(有效值)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Δ</source>
        <translation>Δ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time(ms)</source>
        <translation>时间(ms)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Timing:</source>
        <translation>计时：</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>View start</source>
        <translation>查看起点</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View previous</source>
        <translation>查看上一段</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View next</source>
        <translation>查看下一段</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View newest</source>
        <translation>查看最新</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location line="+9"/>
        <source>Zoom window</source>
        <translation>窗口缩放</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export out data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+87"/>
        <location line="+2"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Import curve</source>
        <translation>导入曲线</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open %1 file</source>
        <translation>打开 %1 文件</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save %1 file</source>
        <translation>保存 %1 文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>Save data as</source>
        <translation>数据另存为</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Saved successfully!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not saved: %2</source>
        <translation>%1 未保存：%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> could not be written.</source>
        <translation> 无法写入。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading data: </source>
        <translation>正在加载数据： </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation>连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Collection failed, please closing other connections</source>
        <translation>采集失败，请关闭其他连接</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server is disconnected, please check!</source>
        <translation>服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows could not be written to the sample file: %1</source>
        <translation>无法将数据行写入采样文件：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recording cannot be opened for browsing: %1</source>
        <translation>无法打开该记录进行浏览：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot load</source>
        <translation>无法加载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data acquisition is in progress. Please stop the running acquisition before loading a file.</source>
        <translation>正在采集数据。请先停止当前采集，再加载文件。</translation>
    </message>
</context>
<context>
    <name>FastPanel</name>
    <message>
        <location filename="../../work/main/ui/test/fast/FastPanel.cpp" line="+79"/>
        <source>Y-Reset</source>
        <translation>Y轴复位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scroll</source>
        <translation>滚动</translation>
    </message>
</context>
<context>
    <name>FastSampling</name>
    <message>
        <location filename="../../work/main/ui/test/fast/FastSampling.cpp" line="+134"/>
        <source>parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Base</source>
        <translation>瞬时值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMS</source>
        <translation>有效值</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fast/FastSamplingAcquisition.cpp" line="+47"/>
        <location line="+10"/>
        <location filename="../../work/main/ui/test/fast/FastSamplingStore.cpp" line="+40"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>TCP thread not initialized!</source>
        <translation>TCP 线程未初始化！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connection timed out or server not started!</source>
        <translation>连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Thread not initialized!</source>
        <translation>线程未初始化！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not recorded: data.db cannot be prepared</source>
        <translation>未记录：无法准备 data.db</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The sample file data.db cannot be prepared (%1); this run is drawn but not stored.</source>
        <translation>无法准备采样文件 data.db(%1)；本次运行只绘图、不保存。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fast/FastSamplingCurves.cpp" line="+127"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fast/FastSamplingReport.cpp" line="+19"/>
        <source>FastSampling Report</source>
        <translation>快速采样报告</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fast/FastSamplingStore.cpp" line="+0"/>
        <source>The sample file cannot be opened: %1
%2</source>
        <translation>无法打开采样文件：%1
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Loading data...</source>
        <translation>正在加载数据...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Ecport csv</source>
        <translation>导出 csv</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+3"/>
        <source>Export Csv</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="-3"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> was not exported: </source>
        <translation> 未导出： </translation>
    </message>
</context>
<context>
    <name>FastSamplingSession</name>
    <message>
        <location filename="../../work/main/ui/test/fast/session/FastSamplingSession.cpp" line="+249"/>
        <source>%1 (%2 rows lost)</source>
        <translation>%1(丢失 %2 行)</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>a run is recording</source>
        <translation>正在记录一次运行</translation>
    </message>
</context>
<context>
    <name>FrmIntegrateT537Detail</name>
    <message>
        <location filename="../../work/main/settings/FrmIntegrateT537Detail.ui" line="+14"/>
        <source>Integrate Detail</source>
        <translation>积分详情</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unified Control</source>
        <translation>统一控制</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Elem</source>
        <translation>单元</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timer (H : M : S)</source>
        <translation>定时器 (时 : 分 : 秒)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>RT Start</source>
        <translation>RT 开始时间</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>RT End</source>
        <translation>RT 结束时间</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>1</source>
        <translation>1</translation>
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
        <translation>0</translation>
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
        <translation>:</translation>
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
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <location line="-775"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Timer 0:0:0 = continuous integration; RT time only valid in RNORmal / RCONtinuous mode</source>
        <translation>定时器 0:0:0 = 连续积分；实时时间仅在 RNORmal / RCONtinuous 模式下有效</translation>
    </message>
    <message>
        <location filename="../../work/main/settings/FrmIntegrateT537Detail.cpp" line="+208"/>
        <source>Timer of element %1 (hours)</source>
        <translation>单元 %1 的定时器(小时)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer of element %1 (minutes)</source>
        <translation>单元 %1 的定时器(分钟)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer of element %1 (seconds)</source>
        <translation>单元 %1 的定时器(秒)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>FrmIntegrateZ512Detail</name>
    <message>
        <location filename="../../work/main/settings/FrmIntegrateZ512Detail.ui" line="+14"/>
        <source>Detail Settings</source>
        <translation>详细设置</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unified Control</source>
        <translation>统一控制</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unit</source>
        <translation>单元</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timer (H : M : S)</source>
        <translation>定时器 (时 : 分 : 秒)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>1</source>
        <translation>1</translation>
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
        <translation>0</translation>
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
        <translation>:</translation>
    </message>
    <message>
        <location line="-217"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>0:0:0 means continuous integration, stop manually</source>
        <translation>0:0:0 表示连续积分，需手动停止</translation>
    </message>
    <message>
        <location filename="../../work/main/settings/FrmIntegrateZ512Detail.cpp" line="+15"/>
        <source>Unify timer for all elements only; Independent mode is controlled on the main page</source>
        <translation>此处仅统一设置所有单元的定时器；独立模式在主页面控制</translation>
    </message>
</context>
<context>
    <name>HVRT</name>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPerUnitProfile.cpp" line="+36"/>
        <source>Show voltage axes in per-unit (U/Eu). In p.u. mode, a 1.1 p.u. reference line and the GB/T standard voltage profile of the selected event are overlaid. Only affects voltage channels in the compare plot.</source>
        <translation>以标幺值(U/Eu)显示电压坐标轴。在标幺值模式下，将叠加 1.1 p.u. 参考线及所选事件的 GB/T 标准电压曲线。仅影响对比图中的电压通道。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HVRT standard curve</source>
        <translation>高电压穿越标准曲线</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HVRT profile</source>
        <translation>高电压穿越曲线</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/hvrt/HVRT.cpp" line="+18"/>
        <source>voltage rise to(V)</source>
        <translation>电压升高至(V)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Define rise (swell) event capture conditions (rise height and other parameters)</source>
        <translation>定义电压升高(暂升)事件的捕获条件(升高幅度及其他参数)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rescan the current data for HVRT rise (swell) events using the configured conditions</source>
        <translation>按已配置的条件重新扫描当前数据中的高电压穿越升高(暂升)事件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export all detected HVRT rise (swell) events in the selected format.</source>
        <translation>以所选格式导出检测到的所有高电压穿越升高(暂升)事件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please do the HVRT-test and try again</source>
        <translation>请先进行高电压穿越试验，然后重试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No HVRT event detected</source>
        <translation>未检测到高电压穿越事件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No events to export.
Click &quot;Scan events&quot; first to detect HVRT rise (swell) events.</source>
        <translation>没有可导出的事件。
请先点击“扫描事件”检测高电压穿越升高(暂升)事件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HVRT Event %1</source>
        <translation>高电压穿越事件 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rise-to voltage</source>
        <translation>升高至电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured rise voltage U1</source>
        <translation>实测升高电压 U1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rise height U1 (setting)</source>
        <translation>升高幅度 U1(设定值)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+16"/>
        <source>Risen voltage channels</source>
        <translation>电压升高的通道</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>No HVRT events detected.
Click &quot;Scan events&quot; first to detect rise (swell) events.</source>
        <translation>未检测到高电压穿越事件。
请先点击“扫描事件”检测升高(暂升)事件。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No HVRT event detected. Click &apos;Calculate&apos; or raise the rise threshold (Edy).</source>
        <translation>未检测到高电压穿越事件。请点击“计算”或提高升高阈值(Edy)。</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/hvrt/session/HvrtScanParameters.cpp" line="+13"/>
        <source>Please confirm that the injection current is a valid number.</source>
        <translation>请确认注入电流为有效数字。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the voltage rise to(V) is a valid number.</source>
        <translation>请确认“电压升高至(V)”为有效数字。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the rated voltage is a valid number.</source>
        <translation>请确认额定电压为有效数字。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the rated power is a valid number.</source>
        <translation>请确认额定功率为有效数字。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the reference frequency is a valid number.</source>
        <translation>请确认参考频率为有效数字。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>HarmonicBarWidget</name>
    <message>
        <location filename="../../work/main/analysis/HarmonicBarWidget.cpp" line="+26"/>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Harmonic amplitude (relative to fundamental)</source>
        <translation>谐波幅值(相对基波)</translation>
    </message>
</context>
<context>
    <name>HarmonicDialog</name>
    <message>
        <location filename="../../work/main/analysis/HarmonicDialog.cpp" line="+50"/>
        <source>Enhanced harmonic analysis - bars / THD trend / interharmonics</source>
        <translation>增强谐波分析 - 柱状图 / THD 趋势 / 间谐波</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Harmonic order</source>
        <translation>谐波次数</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>THD window (ms)</source>
        <translation>THD 窗口 (ms)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+7"/>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Step (ms)</source>
        <translation>步长 (ms)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Order</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+17"/>
        <source>Frequency (Hz)</source>
        <translation>频率 (Hz)</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+17"/>
        <source>Amplitude</source>
        <translation>幅值</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+16"/>
        <source>Relative to fundamental (%)</source>
        <translation>相对基波 (%)</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Phase angle (deg)</source>
        <translation>相位角 (°)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Harmonic bars</source>
        <translation>谐波柱状图</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>THD trend</source>
        <translation>THD 趋势</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Interharmonic detection</source>
        <translation>间谐波检测</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Channel: %1  Sample rate: %2 Hz  Mains ref: %3 Hz  Detected fundamental: %4 Hz</source>
        <translation>通道：%1  采样率：%2 Hz  电网参考：%3 Hz  检测到的基波：%4 Hz</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Significant interharmonics</source>
        <translation>显著间谐波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slight interharmonics</source>
        <translation>轻微间谐波</translation>
    </message>
</context>
<context>
    <name>Hdf5EventWriter</name>
    <message>
        <location filename="../../work/main/store/Hdf5EventWriter.cpp" line="+103"/>
        <source>HDF5: cannot create file %1</source>
        <translation>HDF5：无法创建文件 %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>HDF5: failed to write root attributes</source>
        <translation>HDF5：写入根属性失败</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>HDF5: failed to write %1</source>
        <translation>HDF5：写入 %1 失败</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>HDF5: failed to write the event list</source>
        <translation>HDF5：写入事件列表失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HDF5: failed to write event_type</source>
        <translation>HDF5：写入 event_type 失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HDF5: failed to write event_timeStr</source>
        <translation>HDF5：写入 event_timeStr 失败</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>HDF5: failed to create tRelMs</source>
        <translation>HDF5：创建 tRelMs 失败</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>HDF5: failed to write tRelMs</source>
        <translation>HDF5：写入 tRelMs 失败</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>HDF5: failed to create data</source>
        <translation>HDF5：创建 data 失败</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+7"/>
        <source>HDF5: failed to write data (possibly out of disk space; this file needs about %1 MB)</source>
        <translation>HDF5：写入 data 失败(可能磁盘空间不足；此文件约需 %1 MB)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../../work/main/app/HelpWindow.ui" line="+6"/>
        <source> Lesser General Public License</source>
        <translation> Lesser General Public License</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>INSTRUCTIONS</source>
        <translation>使用说明</translation>
    </message>
</context>
<context>
    <name>HtmlNesting</name>
    <message>
        <location filename="../../work/main/editors/wordpad/HtmlNesting.cpp" line="+524"/>
        <source>its elements are nested more than %1 deep</source>
        <translation>其元素嵌套深度超过 %1 层</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its tables are nested more than %1 deep</source>
        <translation>其表格嵌套深度超过 %1 层</translation>
    </message>
</context>
<context>
    <name>HvrtEventSettingsDialog</name>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/hvrt/HvrtEventSettingsDialog.cpp" line="+10"/>
        <source>HVRT event settings</source>
        <translation>高电压穿越事件设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Define one or more rise (swell) event capture conditions. Each captured event is tagged with the matched condition, so different settings can be distinguished.</source>
        <translation>定义一个或多个升高(暂升)事件捕获条件。每个捕获到的事件都会标注所匹配的条件，以便区分不同的设置。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rise to (V)</source>
        <translation>升高至 (V)</translation>
    </message>
</context>
<context>
    <name>IecBus</name>
    <message>
        <location filename="../../work/main/iec/link/IecBus.cpp" line="+160"/>
        <source>Communication busy</source>
        <translation>通信忙</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Bus wait timed out</source>
        <translation>总线等待超时</translation>
    </message>
</context>
<context>
    <name>IecDiskStore</name>
    <message>
        <location filename="../../work/main/iec/store/IecDiskStore.cpp" line="+167"/>
        <source>Cannot create data directory: %1</source>
        <translation>无法创建数据目录：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Less than 200 MB disk space left, cannot start recording.</source>
        <translation>磁盘剩余空间不足 200 MB，无法开始记录。</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The recording file %1 is being written by another program.</source>
        <translation>记录文件 %1 正被其他程序写入。</translation>
    </message>
</context>
<context>
    <name>IecModbus</name>
    <message>
        <location filename="../../work/main/iec/link/IecModbus.cpp" line="+129"/>
        <source>Invalid IP or port</source>
        <translation>IP 或端口无效</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Too many registers for one write (%1, at most %2)</source>
        <translation>单次写入的寄存器过多(%1 个，最多 %2 个)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Communication busy</source>
        <translation>通信忙</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+9"/>
        <location line="+149"/>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Response timed out</source>
        <translation>响应超时</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/link/IecReplyReader.cpp" line="+92"/>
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
        <location filename="../../work/main/iec/report/IecFlickerReport.cpp" line="+124"/>
        <source>The meter holds no records.</source>
        <translation>仪表中没有记录。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meter recorded %1 entries, %2 read</source>
        <translation>仪表共记录 %1 条，已读取 %2 条</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries in total</source>
        <translation>共 %1 条</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, all listed.</source>
        <translation>，已全部列出。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dc status</source>
        <translation>dc 状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dmax status</source>
        <translation>dmax 状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tmax status</source>
        <translation>Tmax 状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pst status</source>
        <translation>Pst 状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plt status</source>
        <translation>Plt 状态</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&lt;h1&gt;IEC Flicker Test Report&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;IEC 闪变测试报告&lt;/h1&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Partial test: %1 of %2 records read; the results below are not a complete verdict.</source>
        <translation>部分测试：已读取 %2 条记录中的 %1 条；以下结果不是完整结论。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location filename="../../work/main/iec/report/IecHarmonicsReport.cpp" line="+96"/>
        <location line="+1"/>
        <source>Test overview</source>
        <translation>测试概况</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/iec/report/IecHarmonicsReport.cpp" line="+2"/>
        <source>Mains frequency</source>
        <translation>电网频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mains voltage</source>
        <translation>电网电压</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated voltage Un</source>
        <translation>额定电压 Un</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pst interval</source>
        <translation>Pst 时间间隔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record count</source>
        <translation>记录条数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/report/IecHarmonicsReport.cpp" line="+1"/>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Result summary</source>
        <translation>结果汇总</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limit</source>
        <translation>限值</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/report/IecHarmonicsReport.cpp" line="-65"/>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Over-limit count</source>
        <translation>越限次数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verdict</source>
        <translation>结论</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;b&gt;Fail&lt;/b&gt;</source>
        <translation>&lt;b&gt;不合格&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No records</source>
        <translation>无记录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No value</source>
        <translation>无数值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not complete</source>
        <translation>未完成</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;b&gt;No overall conclusion&lt;/b&gt; (the meter holds no flicker records)</source>
        <translation>&lt;b&gt;无总体结论&lt;/b&gt;(仪表中没有闪变记录)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Partial test, failed so far&lt;/b&gt; (%1 over the limit, %2 entries; not a complete verdict)</source>
        <translation>&lt;b&gt;部分测试，目前不合格&lt;/b&gt;(%1 越限，涉及 %2 条记录；不是完整结论)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&lt;b&gt;Partial test: no overall conclusion&lt;/b&gt; (none over the limit in the records read)</source>
        <translation>&lt;b&gt;部分测试：无总体结论&lt;/b&gt;(已读取的记录中无越限)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Overall conclusion: Fail&lt;/b&gt; (%1 over the limit, %2 entries)</source>
        <translation>&lt;b&gt;总体结论：不合格&lt;/b&gt;(%1 越限，涉及 %2 条记录)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;No overall conclusion&lt;/b&gt; (Plt has no value: it needs %1 records, the test has %2)</source>
        <translation>&lt;b&gt;无总体结论&lt;/b&gt;(Plt 无数值：需要 %1 条记录，本次测试只有 %2 条)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Overall conclusion: Pass&lt;/b&gt;</source>
        <translation>&lt;b&gt;总体结论：合格&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Record details</source>
        <translation>记录详情</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>IEC Flicker Test Report</source>
        <translation>IEC 闪变测试报告</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/report/IecHarmonicsReport.cpp" line="+0"/>
        <source>Live</source>
        <translation>实时值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../work/main/iec/report/IecReportCharts.cpp" line="+206"/>
        <source>Harmonic order</source>
        <translation>谐波次数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average content (%1)</source>
        <translation>平均含有率 (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum content (%1)</source>
        <translation>最大含有率 (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonic content rate (%)</source>
        <translation>谐波含有率 (%)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;b&gt;1 (fundamental)&lt;/b&gt;</source>
        <translation>&lt;b&gt;1(基波)&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;h1&gt;IEC Harmonic Test Report&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;IEC 谐波测试报告&lt;/h1&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No test data: the meter holds no harmonics test (it was reset or has run none); no value below is a test result.</source>
        <translation>无测试数据：仪表中没有谐波测试(已复位或尚未运行)；以下数值均不是测试结果。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Partial test: the values below were read before the test ended; they are not the test&apos;s final result.</source>
        <translation>部分测试：以下数值是在测试结束前读取的，并非测试的最终结果。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Partial test: the test was stopped after %1 of its %2; the values below are not those of the whole test.</source>
        <translation>部分测试：测试在进行 %1 后被停止(设定时长 %2)；以下数值并非整个测试的结果。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Live waveform</source>
        <translation>实时波形</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harmonic content distribution</source>
        <translation>谐波含有率分布</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage harmonic average content distribution (fundamental average %1 V)</source>
        <translation>电压谐波平均含有率分布(基波平均值 %1 V)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Current harmonic average content distribution (fundamental average %1 A)</source>
        <translation>电流谐波平均含有率分布(基波平均值 %1 A)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voltage RMS (U_RMS)</source>
        <translation>电压有效值 (U_RMS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current RMS (I_RMS)</source>
        <translation>电流有效值 (I_RMS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current peak (I_pk)</source>
        <translation>电流峰值 (I_pk)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active power (P)</source>
        <translation>有功功率 (P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apparent power (S)</source>
        <translation>视在功率 (S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power factor (PF)</source>
        <translation>功率因数 (PF)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage frequency (f_U)</source>
        <translation>电压频率 (f_U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current frequency (f_I)</source>
        <translation>电流频率 (f_I)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Power parameters during the test</source>
        <translation>测试期间的功率参数</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Total harmonic distortion (voltage THD-U)</source>
        <translation>总谐波畸变率(电压 THD-U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total harmonic content (voltage THC-U)</source>
        <translation>总谐波含量(电压 THC-U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial odd harmonic content (voltage POHC-U)</source>
        <translation>部分奇次谐波含量(电压 POHC-U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total harmonic distortion (current THD-I)</source>
        <translation>总谐波畸变率(电流 THD-I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total harmonic content (current THC-I)</source>
        <translation>总谐波含量(电流 THC-I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial odd harmonic content (current POHC-I)</source>
        <translation>部分奇次谐波含量(电流 POHC-I)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Harmonic summary</source>
        <translation>谐波汇总</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voltage harmonic details (average / maximum)</source>
        <translation>电压谐波详情(平均值 / 最大值)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage harmonic details</source>
        <translation>电压谐波详情</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current harmonic details (average / maximum)</source>
        <translation>电流谐波详情(平均值 / 最大值)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current harmonic details</source>
        <translation>电流谐波详情</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>IEC Harmonic Test Report</source>
        <translation>IEC 谐波测试报告</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/report/IecReportBlocks.cpp" line="+82"/>
        <source>&lt;p class=&quot;cap&quot;&gt;Table %1&amp;nbsp;&amp;nbsp;%2&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;cap&quot;&gt;表 %1&amp;nbsp;&amp;nbsp;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;p class=&quot;fig&quot;&gt;Figure %1&amp;nbsp;&amp;nbsp;%2&lt;/p&gt;</source>
        <translation>&lt;p class=&quot;fig&quot;&gt;图 %1&amp;nbsp;&amp;nbsp;%2&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Generated: </source>
        <translation>生成时间： </translation>
    </message>
    <message>
        <location filename="../../work/main/iec/report/IecReportCharts.cpp" line="-103"/>
        <source>(no waveform data returned by the meter)</source>
        <translation>(仪表未返回波形数据)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Average / %1</source>
        <translation>平均值 / %1</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/report/IecReportOutput.cpp" line="+90"/>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No output file specified</source>
        <translation>未指定输出文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot create directory %1</source>
        <translation>无法创建目录 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing failed</source>
        <translation>打印失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>IEC_Harmonics_%1.pdf</source>
        <translation>IEC_Harmonics_%1.pdf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IEC_Flicker_%1.pdf</source>
        <translation>IEC_Flicker_%1.pdf</translation>
    </message>
</context>
<context>
    <name>IecStoreWriter</name>
    <message>
        <location filename="../../work/main/iec/store/IecStoreWriter.cpp" line="+241"/>
        <source>Cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <location filename="../../work/main/editors/wordpad/ImageDialog.cpp" line="+40"/>
        <source>Edit image</source>
        <translation>编辑图片</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Insert image</source>
        <translation>插入图片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keep aspect ratio</source>
        <translation>保持纵横比</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scale:</source>
        <translation>缩放比例：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate:</source>
        <translation>旋转：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Align:</source>
        <translation>对齐：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ImageTextEdit</name>
    <message>
        <location filename="../../work/main/editors/wordpad/ImageTextEdit.cpp" line="+124"/>
        <location line="+19"/>
        <source>Qt Word-like Editor</source>
        <translation>Qt 类 Word 编辑器</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Cannot paste this content:
%1.</source>
        <translation>无法粘贴此内容：
%1。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot drop this content here:
%1.</source>
        <translation>无法将此内容拖放到此处：
%1。</translation>
    </message>
</context>
<context>
    <name>InterharmonicWidget</name>
    <message>
        <location filename="../../work/main/analysis/InterharmonicWidget.cpp" line="+26"/>
        <source>No interharmonic component detected</source>
        <translation>未检测到间谐波分量</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Interharmonic amplitude</source>
        <translation>间谐波幅值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency (Hz)</source>
        <translation>频率 (Hz)</translation>
    </message>
</context>
<context>
    <name>ItemSetupCommand</name>
    <message>
        <location filename="../../work/main/views/paramtree/ItemSetupCommand.cpp" line="+23"/>
        <source>a leading &quot;%1&quot;, which starts a command of its own</source>
        <translation>开头的“%1”，它会单独构成一条命令</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The SCPI text &quot;%1&quot; holds %2 and cannot be sent to the analyser.</source>
        <translation>SCPI 文本“%1”包含%2，无法发送给分析仪。</translation>
    </message>
</context>
<context>
    <name>LVRT</name>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPerUnitProfile.cpp" line="-12"/>
        <source>Show voltage axes in per-unit (U/Eu). In p.u. mode, a 0.9 p.u. reference line and the GB/T standard voltage profile of the selected event are overlaid. Only affects voltage channels in the compare plot.</source>
        <translation>以标幺值(U/Eu)显示电压坐标轴。在标幺值模式下，将叠加 0.9 p.u. 参考线及所选事件的 GB/T 标准电压曲线。仅影响对比图中的电压通道。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>LVRT standard curve (GB/T 37408)</source>
        <translation>低电压穿越标准曲线(GB/T 37408)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GB profile</source>
        <translation>国标曲线</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/lvrt/LVRT.cpp" line="+20"/>
        <source>voltage drop to(V)</source>
        <translation>电压跌落至(V)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Define drop-event capture conditions (drop depth and other parameters)</source>
        <translation>定义跌落事件的捕获条件(跌落深度及其他参数)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rescan the current data for LVRT drop events using the configured conditions</source>
        <translation>按已配置的条件重新扫描当前数据中的低电压穿越跌落事件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export all detected LVRT drop events in the selected format.</source>
        <translation>以所选格式导出检测到的所有低电压穿越跌落事件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please do the LVRT-test and try again</source>
        <translation>请先进行低电压穿越试验，然后重试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No LVRT event detected</source>
        <translation>未检测到低电压穿越事件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No events to export.
Click &quot;Scan events&quot; first to detect LVRT drop events.</source>
        <translation>没有可导出的事件。
请先点击“扫描事件”检测低电压穿越跌落事件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LVRT Event %1</source>
        <translation>低电压穿越事件 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop-to voltage</source>
        <translation>跌落至电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured dip voltage U1</source>
        <translation>实测跌落电压 U1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drop depth U1 (setting)</source>
        <translation>跌落深度 U1(设定值)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/ui/test/ridethrough/lvrt/LvrtEventList.cpp" line="+19"/>
        <source>Dropped voltage channels</source>
        <translation>电压跌落的通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No LVRT events detected.
Click &quot;Scan events&quot; first to detect drop events.</source>
        <translation>未检测到低电压穿越事件。
请先点击“扫描事件”检测跌落事件。</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/lvrt/LvrtEventList.cpp" line="+2"/>
        <source>No LVRT event detected. Click &apos;Calculate&apos; or lower the drop threshold (Edy).</source>
        <translation>未检测到低电压穿越事件。请点击“计算”或降低跌落阈值(Edy)。</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/lvrt/session/LvrtScanParameters.cpp" line="+13"/>
        <source>Please confirm that the injection current is a valid number.</source>
        <translation>请确认注入电流为有效数字。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the voltage drop to(V) is a valid number.</source>
        <translation>请确认“电压跌落至(V)”为有效数字。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the rated voltage is a valid number.</source>
        <translation>请确认额定电压为有效数字。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the rated power is a valid number.</source>
        <translation>请确认额定功率为有效数字。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the reference frequency is a valid number.</source>
        <translation>请确认参考频率为有效数字。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/shared/session/LvrtDataExport.cpp" line="+32"/>
        <source>Cannot open HDF5 file:
</source>
        <translation>无法打开 HDF5 文件：
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No data in selected range.</source>
        <translation>所选范围内没有数据。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot create file:
</source>
        <translation>无法创建文件：
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Failed to write %1: %2</source>
        <translation>写入 %1 失败：%2</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Failed to write %1</source>
        <translation>写入 %1 失败</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading the recording failed at sample %1; the export stopped there.
%2 rows were written before it.</source>
        <translation>读取记录时在第 %1 个采样点处失败，导出在此停止。
此前已写入 %2 行。</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/LvrtReportActions.cpp" line="+73"/>
        <location line="+22"/>
        <source>Notice</source>
        <translation>注意</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Please finish a test before generating a report</source>
        <translation>请先完成一次试验，再生成报告</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The report template cannot be loaded:
%1</source>
        <translation>无法加载报告模板：
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>LinkPageFrame</name>
    <message>
        <location filename="../../work/main/ui/test/shared/link/LinkPageFrame.cpp" line="+80"/>
        <location line="+53"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+60"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Failed to read the instrument channel parameters!</source>
        <translation>读取仪器通道参数失败！</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The capture lost data: %1 bytes that started no frame were skipped.</source>
        <translation>采集数据丢失：跳过了 %1 个不构成帧起始的字节。</translation>
    </message>
</context>
<context>
    <name>LvrtEventSettingsDialog</name>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/lvrt/LvrtEventSettingsDialog.cpp" line="+8"/>
        <source>LVRT event settings</source>
        <translation>低电压穿越事件设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Define one or more drop-event capture conditions. Each captured event is tagged with the matched condition, so different settings can be distinguished.</source>
        <translation>定义一个或多个跌落事件捕获条件。每个捕获到的事件都会标注所匹配的条件，以便区分不同的设置。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drop to (V)</source>
        <translation>跌落至 (V)</translation>
    </message>
</context>
<context>
    <name>LvrtStoreWorker</name>
    <message>
        <location filename="../../work/main/store/LvrtStoreWorker.cpp" line="+161"/>
        <source>Cannot create the recording file:
%1</source>
        <translation>无法创建记录文件：
%1</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Writing to the recording file failed; some samples are missing:
%1</source>
        <translation>写入记录文件失败，部分采样点缺失：
%1</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>The events could not be written to the recording file:
%1</source>
        <translation>无法将事件写入记录文件：
%1</translation>
    </message>
    <message>
        <location filename="../../work/main/store/LvrtStoreWorkerImport.cpp" line="+29"/>
        <source>The file is corrupted or is not a valid H5 file</source>
        <translation>文件已损坏或不是有效的 H5 文件</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Not enough memory to import %1</source>
        <translation>内存不足，无法导入 %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The RMS data of this file hold one value per block of 64 samples, a format that cannot be imported:
%1</source>
        <translation>此文件的有效值数据每 64 个采样点一个值，该格式无法导入：
%1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Import finished (fast cache recovery)! Elapsed %1 s</source>
        <translation>导入完成(快速缓存恢复)！耗时 %1 s</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Import finished! Elapsed %1 s
Raw data: %2 points
RMS data: %3 points</source>
        <translation>导入完成！耗时 %1 s
原始数据：%2 点
有效值数据：%3 点</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No data loaded</source>
        <translation>未加载数据</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot open file for writing: %1</source>
        <translation>无法打开文件进行写入：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cache repaired and written to H5: %1</source>
        <translation>缓存已修复并写入 H5：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to write cache to H5 (see log)</source>
        <translation>将缓存写入 H5 失败(请查看日志)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../work/main/app/MainWindow.ui" line="+14"/>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <location filename="../../work/main/app/MainWindow.cpp" line="+117"/>
        <location line="+4"/>
        <location filename="../../work/main/app/MainWindowProject.cpp" line="+71"/>
        <location line="+4"/>
        <location line="+47"/>
        <source>MORVANE</source>
        <translation>MORVANE</translation>
    </message>
    <message>
        <location line="+17"/>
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
        <location line="+103"/>
        <source>Equipments List</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../work/main/app/MainWindowEquipment.cpp" line="+90"/>
        <location line="+4"/>
        <source>equip</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/app/MainWindowTests.cpp" line="+100"/>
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
        <location line="+59"/>
        <location filename="../../work/main/app/MainWindowEquipment.cpp" line="-8"/>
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
        <location line="+3"/>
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
        <location filename="../../work/main/app/MainWindowEquipment.cpp" line="-64"/>
        <source>Equip-Wizard Page</source>
        <translation>设备向导</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../../work/main/app/MainWindowProject.cpp" line="-71"/>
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
        <location filename="../../work/main/app/ProjectSaveDialog.cpp" line="+18"/>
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
        <location filename="../../work/main/app/MainWindowViews.cpp" line="+193"/>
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
        <source>Open Csv file,OK!</source>
        <translation>打开 CSV 文件成功！</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+27"/>
        <source>Open csv file</source>
        <translation>打开 CSV 文件</translation>
    </message>
    <message>
        <location filename="../../work/main/app/ProjectSaveDialog.cpp" line="+12"/>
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
        <location filename="../../work/main/store/MatPlotScript.cpp" line="+110"/>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location filename="../../work/main/store/MatWriter.cpp" line="+111"/>
        <source>HDF5: failed to write data (possibly out of disk space; this file needs about %1 MB)</source>
        <translation>HDF5：写入 data 失败(可能磁盘空间不足；此文件约需 %1 MB)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>HDF5: cannot create file %1</source>
        <translation>HDF5：无法创建文件 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HDF5: failed to write scalar variables</source>
        <translation>HDF5：写入标量变量失败</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>HDF5: failed to write %1</source>
        <translation>HDF5：写入 %1 失败</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>HDF5: failed to write the event list</source>
        <translation>HDF5：写入事件列表失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HDF5: failed to write evType</source>
        <translation>HDF5：写入 evType 失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HDF5: failed to write evTimeStr</source>
        <translation>HDF5：写入 evTimeStr 失败</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>HDF5: failed to create tRelMs</source>
        <translation>HDF5：创建 tRelMs 失败</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>HDF5: failed to write tRelMs</source>
        <translation>HDF5：写入 tRelMs 失败</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>HDF5: failed to create data</source>
        <translation>HDF5：创建 data 失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HDF5: failed to write the MATLAB_class attribute of data</source>
        <translation>HDF5：写入 data 的 MATLAB_class 属性失败</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Cannot write the MAT file header</source>
        <translation>无法写入 MAT 文件头</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>MotorPage</name>
    <message>
        <location filename="../../work/main/ui/test/motor/MotorCurves.cpp" line="+114"/>
        <source>Please select the curve color</source>
        <translation>请选择曲线颜色</translation>
    </message>
    <message>
        <location line="+142"/>
        <location filename="../../work/main/ui/test/motor/MotorDataExport.cpp" line="+85"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/motor/MotorDataExport.cpp" line="-17"/>
        <location line="+51"/>
        <source> Export failed!</source>
        <translation> 导出失败！</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+51"/>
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
        <location filename="../../work/main/ui/test/motor/MotorPageFrame.cpp" line="+62"/>
        <location filename="../../work/main/ui/test/motor/MotorRetrievalView.cpp" line="+70"/>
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
        <location line="+16"/>
        <source>Time (s)</source>
        <translation>时间 (s)</translation>
    </message>
    <message>
        <location line="+13"/>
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
        <location line="+21"/>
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
        <location filename="../../work/main/ui/test/motor/MotorRetrievalView.cpp" line="+34"/>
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
        <location filename="../../work/main/ui/test/motor/MotorPageTraits.cpp" line="+16"/>
        <source>Transient test</source>
        <translation>暂态测试</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/motor/MotorPageTraits.h" line="+32"/>
        <source>parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/motor/MotorRetrievalView.cpp" line="-71"/>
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
        <location filename="../../work/main/ui/test/motor/MotorRetrievalView.h" line="+37"/>
        <source>,OK!</source>
        <translation>，成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>,failed!</source>
        <translation>，失败！</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/motor/RecWave.cpp" line="+97"/>
        <location filename="../../work/main/ui/test/motor/Rlocked.cpp" line="+98"/>
        <location filename="../../work/main/ui/test/motor/datRecord.cpp" line="+97"/>
        <source>Time(ms)</source>
        <translation>时间(ms)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>,failed</source>
        <translation>，失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recwave</source>
        <translation>录波</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/motor/Rlocked.cpp" line="-1"/>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../work/main/ui/test/motor/Startup.cpp" line="+219"/>
        <source>,success!</source>
        <translation>，成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locked rotor</source>
        <translation>堵转</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/motor/Startup.cpp" line="-3"/>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>,Failed!</source>
        <translation>，失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/motor/datRecord.cpp" line="+3"/>
        <source>Data logging</source>
        <translation>数据记录</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/motor/volStore.cpp" line="+100"/>
        <source>Voltage storage</source>
        <translation>电压存储</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/motor/MotorChart.cpp" line="+50"/>
        <source>Curve comparison</source>
        <translation>曲线对比</translation>
    </message>
</context>
<context>
    <name>PageToolBar</name>
    <message>
        <location filename="../../work/main/ui/test/shared/PageToolBar.cpp" line="+57"/>
        <source> IP_addr:</source>
        <translation> IP地址：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> Port:</source>
        <translation> 端口：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Data management</source>
        <translation>数据管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load data</source>
        <translation>加载数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save data as</source>
        <translation>数据另存为</translation>
    </message>
</context>
<context>
    <name>PanelEquipment</name>
    <message>
        <location filename="../../work/main/app/PanelEquipment.cpp" line="+15"/>
        <source>New Equip</source>
        <translation>新建设备</translation>
    </message>
</context>
<context>
    <name>PanelIec</name>
    <message>
        <location filename="../../work/main/iec/panel/PanelIecCharts.cpp" line="+204"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="+296"/>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/iec/panel/PanelIecLayout.cpp" line="+124"/>
        <location line="+31"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="+51"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="+451"/>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="+205"/>
        <source>Order</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="-38"/>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="+42"/>
        <source>Sum</source>
        <translation>总和</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="-29"/>
        <location line="+29"/>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="+0"/>
        <location filename="../../work/main/iec/panel/session/IecSessionFollow.cpp" line="+380"/>
        <location line="+30"/>
        <source>Order %1</source>
        <translation>%1 次</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="-207"/>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/iec/panel/PanelIecExport.cpp" line="+140"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="+62"/>
        <source>Record %1</source>
        <translation>记录 %1</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/PanelIecControl.cpp" line="+105"/>
        <source>Not recording · %1</source>
        <translation>未记录 · %1</translation>
    </message>
    <message>
        <location line="+190"/>
        <location line="+521"/>
        <location filename="../../work/main/iec/panel/session/IecSessionFollow.cpp" line="-3"/>
        <source>— / — min</source>
        <translation>— / — min</translation>
    </message>
    <message>
        <location line="-497"/>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="+59"/>
        <source>Unit %1</source>
        <translation>单元 %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Frames</source>
        <translation>帧数</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+328"/>
        <location line="+3"/>
        <location line="+2"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="+73"/>
        <location line="+91"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="-333"/>
        <location line="+316"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="-332"/>
        <source>Start acquisition</source>
        <translation>开始采集</translation>
    </message>
    <message>
        <location line="-315"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="-90"/>
        <location line="+91"/>
        <location filename="../../work/main/iec/panel/session/IecSessionLink.cpp" line="+113"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="+3"/>
        <location filename="../../work/main/iec/panel/session/IecSessionLink.cpp" line="+0"/>
        <source>Stop acquisition</source>
        <translation>停止采集</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="+29"/>
        <location filename="../../work/main/iec/panel/session/IecSessionLink.cpp" line="-48"/>
        <location line="+91"/>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <location line="+57"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="+186"/>
        <source>Collected 00:00:00</source>
        <translation>已采集 00:00:00</translation>
    </message>
    <message>
        <location line="+125"/>
        <location filename="../../work/main/iec/panel/PanelIecExport.cpp" line="+151"/>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="+58"/>
        <source>Quantity</source>
        <translation>物理量</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="-148"/>
        <source>Data source</source>
        <translation>数据源</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/iec/panel/PanelIecLayout.cpp" line="-31"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="+48"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="+9"/>
        <source>Record index</source>
        <translation>记录索引</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="-1"/>
        <source>Block index</source>
        <translation>数据块索引</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="-96"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 (%2 running)</source>
        <translation>%1(%2 运行中)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (not connected)</source>
        <translation>%1(未连接)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is in progress — stop it before starting %2.</source>
        <translation>%1 正在进行 — 请先停止，再开始 %2。</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../work/main/iec/panel/PanelIecLayout.cpp" line="-7"/>
        <location line="+30"/>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not started · press &quot;Start&quot; to begin acquisition</source>
        <translation>未开始 · 按“开始”启动采集</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reading…</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change &quot;Record index&quot; or use &quot;Prev/Next&quot; to read a record</source>
        <translation>修改“记录索引”或使用“上一条/下一条”读取记录</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Waveform page fixed at %1 s</source>
        <translation>波形页固定为 %1 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Editable after stop</source>
        <translation>停止后可编辑</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Collected %1:%2:%3</source>
        <translation>已采集 %1:%2:%3</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+13"/>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../work/main/iec/panel/session/IecSessionTick.cpp" line="+158"/>
        <source>Connected · acquiring</source>
        <translation>已连接 · 采集中</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/session/IecSessionFollow.cpp" line="-314"/>
        <location filename="../../work/main/iec/panel/session/IecSessionLink.cpp" line="-115"/>
        <location line="+24"/>
        <location filename="../../work/main/iec/panel/session/IecSessionNormal.cpp" line="+57"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/PanelIecExport.cpp" line="-232"/>
        <location filename="../../work/main/iec/panel/session/IecSessionExport.cpp" line="+26"/>
        <source>Cannot write file: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A previous export is still running.</source>
        <translation>上一次导出仍在进行。</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="+29"/>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export records</source>
        <translation>导出记录</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+193"/>
        <location line="+6"/>
        <location line="+18"/>
        <location line="+19"/>
        <location line="+15"/>
        <location line="+21"/>
        <location filename="../../work/main/iec/panel/session/IecSessionExport.cpp" line="+417"/>
        <location line="+70"/>
        <source>Export trend</source>
        <translation>导出趋势</translation>
    </message>
    <message>
        <location line="-270"/>
        <location line="+2"/>
        <location line="+316"/>
        <location filename="../../work/main/iec/panel/session/IecSessionExport.cpp" line="-291"/>
        <source>Export waveform</source>
        <translation>导出波形</translation>
    </message>
    <message>
        <location line="-316"/>
        <source>Export spectrum</source>
        <translation>导出频谱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export groups</source>
        <translation>导出分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export harmonics</source>
        <translation>导出谐波</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+83"/>
        <location line="+7"/>
        <location line="+212"/>
        <location filename="../../work/main/iec/panel/PanelIecExportDialogs.cpp" line="+87"/>
        <location line="+3"/>
        <location line="+10"/>
        <location line="+4"/>
        <location filename="../../work/main/iec/panel/PanelIecSettings.cpp" line="+87"/>
        <location filename="../../work/main/iec/panel/session/IecSessionLink.cpp" line="+45"/>
        <location line="+69"/>
        <location line="+5"/>
        <location line="+16"/>
        <location line="+61"/>
        <location line="+4"/>
        <location filename="../../work/main/iec/panel/session/IecSessionRaw.cpp" line="+114"/>
        <location line="+6"/>
        <location line="+24"/>
        <location line="+30"/>
        <source>Notice</source>
        <translation>注意</translation>
    </message>
    <message>
        <location line="-300"/>
        <source>Export current matrix</source>
        <translation>导出当前矩阵</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+135"/>
        <location line="+101"/>
        <location line="+74"/>
        <location filename="../../work/main/iec/panel/session/IecSessionExport.cpp" line="-141"/>
        <location line="+335"/>
        <location filename="../../work/main/iec/panel/session/IecSessionLink.cpp" line="-239"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Exported · %1</source>
        <translation>已导出 · %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+151"/>
        <source>Export time,</source>
        <translation>导出时间,</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Harmonics order 1–40 (voltage + current)</source>
        <translation>谐波 1–40 次(电压 + 电流)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="-42"/>
        <location line="+10"/>
        <source>Harmonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Real-time waveform (voltage + current)</source>
        <translation>实时波形(电压 + 电流)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="-86"/>
        <location line="+83"/>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 Hz spectrum (5–2500 Hz)</source>
        <translation>5 Hz 频谱(5–2500 Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spectrum</source>
        <translation>频谱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groups / subgroups (order 1–50)</source>
        <translation>群 / 子群(1–50 次)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="-3"/>
        <source>Groups</source>
        <translation>群</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No data on this page yet — wait until a frame is acquired before exporting.</source>
        <translation>此页面尚无数据 — 请等待采集到一帧后再导出。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+36"/>
        <source>Export %1</source>
        <translation>导出%1</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+57"/>
        <source>Unit %1 · %2</source>
        <translation>单元 %1 · %2</translation>
    </message>
    <message>
        <location line="-56"/>
        <location filename="../../work/main/iec/panel/PanelIecExportDialogs.cpp" line="+46"/>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Three indices (THD / THC / POHC)</source>
        <translation>三项指标(THD / THC / POHC)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extra: power quantities (16 items × real-time/average/min/max)</source>
        <translation>附加：功率量(16 项 × 实时值/平均值/最小值/最大值)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/main/iec/panel/PanelIecExportDialogs.cpp" line="-95"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+224"/>
        <location filename="../../work/main/iec/panel/PanelIecExportDialogs.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>Export complete · Unit %1 · %2 · %3</source>
        <translation>导出完成 · 单元 %1 · %2 · %3</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No trend data yet.

One history entry is recorded per round during acquisition — wait a few seconds before exporting.</source>
        <translation>尚无趋势数据。

采集期间每轮记录一条历史数据 — 请等待几秒后再导出。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export units</source>
        <translation>导出单元</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No records have been written in this acquisition yet.

Press &quot;Start acquisition&quot; first and export after the data is written to disk.</source>
        <translation>本次采集尚未写入任何记录。

请先按“开始采集”，待数据写入磁盘后再导出。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 items</source>
        <translation>%1 项</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 units</source>
        <translation>%1 个单元</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Exported trend · %1 quantities × %2 units · %3 points</source>
        <translation>已导出趋势 · %1 个物理量 × %2 个单元 · %3 点</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There are no records in this range.

Records of this acquisition span %1 – %2.</source>
        <translation>此范围内没有记录。

本次采集的记录时间范围为 %1 – %2。</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Exported waveform · Unit %1 · voltage %2 pts / current %3 pts</source>
        <translation>已导出波形 · 单元 %1 · 电压 %2 点 / 电流 %3 点</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/PanelIecExportDialogs.cpp" line="+34"/>
        <location filename="../../work/main/iec/panel/PanelIecReport.cpp" line="+87"/>
        <source>Please &quot;Connect&quot; the instrument first.</source>
        <translation>请先“连接”仪器。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot read the instrument status group EF10H — record count unknown.</source>
        <translation>无法读取仪器状态组 EF10H — 记录条数未知。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No records in the instrument yet — run an IEC harmonics test first.</source>
        <translation>仪器中尚无记录 — 请先运行一次 IEC 谐波测试。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../work/main/iec/panel/session/IecSessionExport.cpp" line="-290"/>
        <source>Export harmonic records · Unit %1</source>
        <translation>导出谐波记录 · 单元 %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/main/iec/panel/session/IecSessionExport.cpp" line="-17"/>
        <location line="+9"/>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Single</source>
        <translation>单条</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All (1 – %1)</source>
        <translation>全部(1 – %1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+227"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="-207"/>
        <source>Harmonic data</source>
        <translation>谐波数据</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One row per record</source>
        <translation>每条记录一行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power snapshot (%1 items)</source>
        <translation>功率快照(%1 项)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>U / I RMS, power, frequency, crest factor, phase angle</source>
        <translation>U / I 有效值、功率、频率、峰值因数、相位角</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Indices (6 items)</source>
        <translation>指标(6 项)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>U / I THD, THC, POHC</source>
        <translation>U / I THD、THC、POHC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harmonic detail (%1 items)</source>
        <translation>谐波详情(%1 项)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>U / I orders 1 – %1</source>
        <translation>U / I 1 – %1 次</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage / current waveform</source>
        <translation>电压 / 电流波形</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 points per record · voltage / current in two columns ordered by record index</source>
        <translation>每条记录 %1 点 · 电压 / 电流分两列，按记录索引排序</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Record %1 · %2</source>
        <translation>记录 %1 · %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record %1 · time unknown</source>
        <translation>记录 %1 · 时间未知</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select at least one export item.</source>
        <translation>请至少选择一个导出项。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 records · %2 columns, about %3 s, cancellable at any time.</source>
        <translation>%1 条记录 · %2 列，约 %3 s，可随时取消。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 records · %2 points each, about %3 s, cancellable at any time.</source>
        <translation>%1 条记录 · 每条 %2 点，约 %3 s，可随时取消。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Recorded waveform</source>
        <translation>录制波形</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Harmonic records</source>
        <translation>谐波记录</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export recorded waveform</source>
        <translation>导出录制波形</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export harmonic records</source>
        <translation>导出谐波记录</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Time range</source>
        <translation>时间范围</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All data (%1 in total)</source>
        <translation>全部数据(共 %1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Currently shown on the chart (%1 in total)</source>
        <translation>图表当前显示(共 %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Currently shown on the chart (same as above)</source>
        <translation>图表当前显示(同上)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Currently shown on the chart (no data yet)</source>
        <translation>图表当前显示(尚无数据)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The chart shows at most the last %1; use &quot;All data&quot; above for earlier data or use &quot;Custom time range&quot; below</source>
        <translation>图表最多只显示最近 %1；更早的数据请使用上方的“全部数据”或下方的“自定义时间范围”</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Custom time range</source>
        <translation>自定义时间范围</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Current (%1)</source>
        <translation>当前(%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All (%1 items)</source>
        <translation>全部(%1 项)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>%1 quantities × %2 units</source>
        <translation>%1 个物理量 × %2 个单元</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Will export %1 columns: %2</source>
        <translation>将导出 %1 列：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid range: the end time must be later than the start time</source>
        <translation>范围无效：结束时间必须晚于开始时间</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/PanelIecLayout.cpp" line="-98"/>
        <location line="+50"/>
        <location line="+25"/>
        <location line="+31"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="-164"/>
        <location line="+18"/>
        <source>Harmonic order</source>
        <translation>谐波次数</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+43"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="-154"/>
        <location line="+14"/>
        <location line="+23"/>
        <location line="+28"/>
        <location line="+70"/>
        <location line="+6"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="-79"/>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+44"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="-137"/>
        <location line="+11"/>
        <location line="+23"/>
        <location line="+27"/>
        <location line="+70"/>
        <location line="+6"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="+0"/>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <location line="-43"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="+282"/>
        <source>Harmonic groups</source>
        <translation>谐波群</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="+0"/>
        <source>Harmonic subgroups</source>
        <translation>谐波子群</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="+1"/>
        <source>Interharmonic groups</source>
        <translation>间谐波群</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="+0"/>
        <source>Interharmonic subgroups</source>
        <translation>间谐波子群</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+1"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="+30"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="-28"/>
        <location line="+11"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="-17"/>
        <source>Harmonic magnitude</source>
        <translation>谐波幅值</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="-11"/>
        <location line="+11"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="+0"/>
        <source>Harmonic content rate</source>
        <translation>谐波含有率</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+7"/>
        <location line="+5"/>
        <location filename="../../work/main/iec/panel/PanelIecNormal.cpp" line="+101"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="-152"/>
        <location line="+18"/>
        <location line="+21"/>
        <location line="+26"/>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="-23"/>
        <location line="+89"/>
        <location line="+11"/>
        <location filename="../../work/main/iec/panel/session/IecSessionExport.cpp" line="+2"/>
        <source>Voltage (V)</source>
        <translation>电压 (V)</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+36"/>
        <location line="+7"/>
        <location filename="../../work/main/iec/panel/PanelIecNormal.cpp" line="+2"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="-61"/>
        <location line="+15"/>
        <location line="+21"/>
        <location line="+25"/>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="-99"/>
        <location line="+88"/>
        <location line="+11"/>
        <location filename="../../work/main/iec/panel/session/IecSessionExport.cpp" line="+0"/>
        <source>Current (A)</source>
        <translation>电流 (A)</translation>
    </message>
    <message>
        <location line="-41"/>
        <location filename="../../work/main/iec/panel/PanelIecNormal.cpp" line="-1"/>
        <source>Instantaneous voltage (V)</source>
        <translation>瞬时电压 (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Reading waveform…</source>
        <translation>正在读取波形…</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+30"/>
        <source>Not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+32"/>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="-66"/>
        <location line="+4"/>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="+0"/>
        <source>Frequency (Hz)</source>
        <translation>频率 (Hz)</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Flicker quantity</source>
        <translation>闪变量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Voltage U [V]</source>
        <translation>电压 U [V]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flicker trend</source>
        <translation>闪变趋势</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../work/main/iec/panel/PanelIecNormal.cpp" line="+2"/>
        <source>Instantaneous current (A)</source>
        <translation>瞬时电流 (A)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Current I [A]</source>
        <translation>电流 I [A]</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/PanelIecNormal.cpp" line="-37"/>
        <source>Unit %1 voltage (V) waveform · stopped</source>
        <translation>单元 %1 电压 (V) 波形 · 已停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit %1 current (A) waveform · stopped</source>
        <translation>单元 %1 电流 (A) 波形 · 已停止</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 · no waveform data</source>
        <translation>%1 · 无波形数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acquisition not started</source>
        <translation>采集未开始</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has no waveform data (only units 1–8 have waveform blocks), please choose another unit</source>
        <translation>%1 没有波形数据(只有单元 1–8 有波形数据块)，请选择其他单元</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unit %1 waveform returns 83 02 — no longer read in this session; switch unit or restart acquisition</source>
        <translation>单元 %1 的波形返回 83 02 — 本次会话不再读取；请切换单元或重新开始采集</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unit %1 · no %2 data</source>
        <translation>单元 %1 · 无 %2 数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit %1 %2 waveform</source>
        <translation>单元 %1 %2 波形</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>No records written in this acquisition yet</source>
        <translation>本次采集尚未写入记录</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No %1 data in this range</source>
        <translation>此范围内没有 %1 数据</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+2"/>
        <location filename="../../work/main/iec/panel/session/IecTexts.cpp" line="+52"/>
        <location line="+10"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/iec/panel/session/IecTexts.cpp" line="+10"/>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/session/IecTexts.cpp" line="-19"/>
        <location line="+18"/>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/main/iec/panel/session/IecTexts.cpp" line="-16"/>
        <location line="+11"/>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/iec/panel/session/IecTexts.cpp" line="+1"/>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Review · %1 · %2</source>
        <translation>回看 · %1 · %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1-minute average</source>
        <translation>1 分钟平均值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval %1 ms</source>
        <translation>间隔 %1 ms</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="-194"/>
        <location line="+123"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trend · %1 · %2</source>
        <translation>趋势 · %1 · %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (no response)</source>
        <translation> (无响应)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · review</source>
        <translation> · 回看</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="+73"/>
        <location line="+22"/>
        <source>Max</source>
        <translation>最大值</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="+0"/>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording stopped · 4 GB limit reached · %1 records</source>
        <translation>记录已停止 · 已达 4 GB 上限 · %1 条记录</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording failed · disk write error (acquisition unaffected)</source>
        <translation>记录失败 · 磁盘写入错误(采集不受影响)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording · %1 · %2 records · %3</source>
        <translation>记录中 · %1 · %2 条记录 · %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · %1 lost</source>
        <translation> · 丢失 %1</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/PanelIecReport.cpp" line="+8"/>
        <source>Collecting report data…</source>
        <translation>正在收集报告数据…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This report release covers IEC harmonics only — switch &quot;Function&quot; to IEC harmonics.</source>
        <translation>当前版本的报告仅支持 IEC 谐波 — 请将“功能”切换为 IEC 谐波。</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+75"/>
        <location line="+79"/>
        <source>Report data collection failed</source>
        <translation>报告数据收集失败</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>Cannot read the &quot;average harmonics&quot; block EF40 — the report needs at least this block.
Instrument returned: %1</source>
        <translation>无法读取“平均谐波”数据块 EF40 — 报告至少需要此数据块。
仪器返回：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+76"/>
        <location line="+79"/>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Flicker reports are exported from the &quot;IEC flicker&quot; page.</source>
        <translation>闪变报告请在“IEC 闪变”页面导出。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read the flicker settings group F100H — the report needs at least this block.
Instrument returned: %1</source>
        <translation>无法读取闪变设置组 F100H — 报告至少需要此数据块。
仪器返回：%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading the remaining flicker records %1 / %2…</source>
        <translation>正在读取剩余的闪变记录 %1 / %2…</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Report data ready (%1 records)</source>
        <translation>报告数据已就绪(%1 条记录)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No flicker records could be retrieved (from F130H, unit %1).
Instrument returned: %2</source>
        <translation>未能获取任何闪变记录(来自 F130H，单元 %1)。
仪器返回：%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>There is no report for the current function (%1).</source>
        <translation>当前功能(%1)没有报告。</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+56"/>
        <location line="+2"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="-260"/>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>%1 · print preview</source>
        <translation>%1 · 打印预览</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC flicker test report</source>
        <translation>IEC 闪变测试报告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC harmonics test report</source>
        <translation>IEC 谐波测试报告</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report preview closed</source>
        <translation>报告预览已关闭</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export IEC flicker test report</source>
        <translation>导出 IEC 闪变测试报告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export IEC harmonics test report</source>
        <translation>导出 IEC 谐波测试报告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../work/main/iec/panel/session/IecSessionExport.cpp" line="+217"/>
        <location line="+28"/>
        <location line="+145"/>
        <source>Export cancelled</source>
        <translation>导出已取消</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report exported</source>
        <translation>报告已导出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved:
%1</source>
        <translation>已保存：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export failed: %1</source>
        <translation>导出失败：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report export failed</source>
        <translation>报告导出失败</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/PanelIecSettings.cpp" line="+0"/>
        <source>Normal data has no instrument settings.</source>
        <translation>常规数据没有仪器设置。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings / register map — %1</source>
        <translation>设置 / 寄存器映射 — %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current value</source>
        <translation>当前值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Range / note</source>
        <translation>范围 / 说明</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ULong enum</source>
        <translation>ULong 枚举</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ULong hh:mm:ss</source>
        <translation>ULong hh:mm:ss</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ULong date+time</source>
        <translation>ULong 日期+时间</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (setting)</source>
        <translation> (设置)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (status)</source>
        <translation> (状态)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Mains frequency / IEC test duration / IEC record count can be edited directly in the parameter strip below the connection; changes are written to 10H immediately.
Use the toolbar buttons to start/stop/reset. Parameters are locked while a test is running.</source>
        <translation>电网频率 / IEC 测试时长 / IEC 记录条数可在连接下方的参数栏中直接编辑，修改会立即写入 10H。
使用工具栏按钮开始/停止/复位。测试运行期间参数锁定。</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/PanelIecTrace.cpp" line="+22"/>
        <source> …</source>
        <translation> …</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="+408"/>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/PanelIecViews.cpp" line="-2"/>
        <source>Voltage spectrum · total %1 V</source>
        <translation>电压频谱 · 总值 %1 V</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Current spectrum · total %1 A</source>
        <translation>电流频谱 · 总值 %1 A</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Voltage · order 1–50</source>
        <translation>电压 · 1–50 次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current · order 1–50</source>
        <translation>电流 · 1–50 次</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="-9"/>
        <source>Voltage waveform</source>
        <translation>电压波形</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="+1"/>
        <source>Current waveform</source>
        <translation>电流波形</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recorded voltage waveform</source>
        <translation>录制的电压波形</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recorded current waveform</source>
        <translation>录制的电流波形</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Signed integer code</source>
        <translation>有符号整数码</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Frame check failed — the waveform may contain bad points</source>
        <translation>帧校验失败 — 波形中可能含有坏点</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No data · %1</source>
        <translation>无数据 · %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Voltage U</source>
        <translation>电压 U</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current I</source>
        <translation>电流 I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonic content rate %</source>
        <translation>谐波含有率 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 harmonics order 1–%2 · %3</source>
        <translation>%1谐波 1–%2 次 · %3</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Order 1 (fundamental)</source>
        <translation>1 次(基波)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="+72"/>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation>不合格</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Flicker trend · Unit %1 · %2</source>
        <translation>闪变趋势 · 单元 %1 · %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Flicker trend · Unit %1 · %2 · no records</source>
        <translation>闪变趋势 · 单元 %1 · %2 · 无记录</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/PanelIecWidgets.cpp" line="-498"/>
        <source>Note: select the RJ45 Ethernet port as the meter interface and Modbus-RTU as the protocol.</source>
        <translation>注意：请将仪表接口选择为 RJ45 以太网口，协议选择为 Modbus-RTU。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source> IP:</source>
        <translation> IP：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Port:</source>
        <translation> 端口：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> Function:</source>
        <translation> 功能：</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="-61"/>
        <location line="+91"/>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Print preview…</source>
        <translation>打印预览…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export PDF…</source>
        <translation>导出 PDF…</translation>
    </message>
    <message>
        <location line="+39"/>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="-109"/>
        <location filename="../../work/main/iec/panel/session/IecSessionExport.cpp" line="-405"/>
        <location line="+12"/>
        <source>Unit</source>
        <translation>单元</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sample interval</source>
        <translation>采样间隔</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Editable after acquisition stops</source>
        <translation>采集停止后可编辑</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="-46"/>
        <location line="+23"/>
        <source>Real-time</source>
        <translation>实时</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The trend shows only the last 1 hour</source>
        <translation>趋势仅显示最近 1 小时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The trend shows all data since this acquisition started</source>
        <translation>趋势显示本次采集开始以来的全部数据</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>First page</source>
        <translation>首页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>上翻</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>下翻</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last page</source>
        <translation>末页</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>First</source>
        <translation>第一条</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev</source>
        <translation>上一条</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>下一条</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last</source>
        <translation>最后一条</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Include fundamental</source>
        <translation>包含基波</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shown on chart</source>
        <translation>图表中显示</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reset view</source>
        <translation>重置视图</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset Y axis</source>
        <translation>重置 Y 轴</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Magnitude</source>
        <translation>幅值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Content rate</source>
        <translation>含有率</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Command frame</source>
        <translation>命令帧</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load current block frame</source>
        <translation>加载当前数据块帧</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Time (s)</source>
        <translation>时间 (s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bytes</source>
        <translation>字节数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message (HEX)</source>
        <translation>报文 (HEX)</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/session/IecFunctionTable.cpp" line="-106"/>
        <source>Normal data</source>
        <translation>常规数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit 1 voltage waveform (units 1–8 on the waveform page)</source>
        <translation>单元 1 电压波形(波形页显示单元 1–8)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+170"/>
        <source>Trend</source>
        <translation>趋势</translation>
    </message>
    <message>
        <location line="-169"/>
        <source>Quantity = all 9 parameters of the left matrix; the unit dropdown selects the column. The time axis replays the matrix.</source>
        <translation>物理量 = 左侧矩阵的全部 9 个参数；单元下拉框选择列。时间轴回放矩阵。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manual: 6810H–700FH / 7010H–780FH, 2048 points each</source>
        <translation>手册：6810H–700FH / 7010H–780FH，每段 2048 点</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Real-time power</source>
        <translation>实时功率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9 quantities per unit; columns without a response are hidden automatically</source>
        <translation>每个单元 9 个物理量；无响应的列自动隐藏</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unit 1</source>
        <translation>单元 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit 2</source>
        <translation>单元 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit 3</source>
        <translation>单元 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit 4</source>
        <translation>单元 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit 5</source>
        <translation>单元 5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit 6</source>
        <translation>单元 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit 7</source>
        <translation>单元 7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit 8</source>
        <translation>单元 8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>U (V)</source>
        <translation>U (V)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I (A)</source>
        <translation>I (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P (W)</source>
        <translation>P (W)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Q (var)</source>
        <translation>Q (var)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S (VA)</source>
        <translation>S (VA)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>λ</source>
        <translation>λ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>φ (°)</source>
        <translation>φ (°)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fU (Hz)</source>
        <translation>fU (Hz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fI (Hz)</source>
        <translation>fI (Hz)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IEC harmonics</source>
        <translation>IEC 谐波</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+91"/>
        <source>Test status</source>
        <translation>测试状态</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Run state of the IEC harmonics test inside the instrument</source>
        <translation>仪器内部 IEC 谐波测试的运行状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0:A  1:B  2:C(&gt;25W)  3:C(≤25W)  4:D</source>
        <translation>0:A  1:B  2:C(&gt;25W)  3:C(≤25W)  4:D</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+95"/>
        <source>Mains frequency</source>
        <translation>电网频率</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+95"/>
        <source>Meter &quot;mains frequency&quot;: 0 = 50 Hz, 1 = 60 Hz</source>
        <translation>仪表“电网频率”：0 = 50 Hz，1 = 60 Hz</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>IEC test duration</source>
        <translation>IEC 测试时长</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <location line="+80"/>
        <location line="+33"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>Meter &quot;IEC test duration&quot;: 0.1 – 1440.0 min</source>
        <translation>仪表“IEC 测试时长”：0.1 – 1440.0 min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEC record count</source>
        <translation>IEC 记录条数</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <location line="+96"/>
        <location line="+17"/>
        <source> records</source>
        <translation> 条记录</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Meter &quot;IEC record count&quot;: 5 – 1000</source>
        <translation>仪表“IEC 记录条数”：5 – 1000</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collected</source>
        <translation>已采集</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+113"/>
        <source>Elapsed</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>EF12, read from the instrument, truncated to 0.01 min</source>
        <translation>EF12，从仪器读取，截断到 0.01 min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EF14 date YYYYMMDD + EF16 time HHMMSS, both decimal</source>
        <translation>EF14 日期 YYYYMMDD + EF16 时间 HHMMSS，均为十进制</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Begin time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EF16 time HHMMSS (decimal)</source>
        <translation>EF16 时间 HHMMSS（十进制）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EF18 date + EF1A time, same as &quot;Begin&quot;</source>
        <translation>EF18 日期 + EF1A 时间，与“开始”相同</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EF1A time HHMMSS (decimal)</source>
        <translation>EF1A 时间 HHMMSS（十进制）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A real-time power, 16 params × 4 groups</source>
        <translation>A 实时功率，16 个参数 × 4 组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B real-time harmonics</source>
        <translation>B 实时谐波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B average harmonics</source>
        <translation>B 平均谐波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B max harmonics</source>
        <translation>B 最大谐波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C real-time waveform, 256 points</source>
        <translation>C 实时波形，256 点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D real-time waveform, 512 points</source>
        <translation>D 实时波形，512 点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E real-time waveform, 1024 points</source>
        <translation>E 实时波形，1024 点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F recorded harmonics</source>
        <translation>F 记录谐波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G recorded voltage waveform</source>
        <translation>G 记录电压波形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H recorded current waveform</source>
        <translation>H 记录电流波形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I all real-time data</source>
        <translation>I 全部实时数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J real-time 5 Hz spectrum</source>
        <translation>J 实时 5 Hz 频谱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J average 5 Hz spectrum</source>
        <translation>J 平均 5 Hz 频谱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J max 5 Hz spectrum</source>
        <translation>J 最大 5 Hz 频谱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K real-time groups/subgroups</source>
        <translation>K 实时群/子群</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K average groups/subgroups</source>
        <translation>K 平均群/子群</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K max groups/subgroups</source>
        <translation>K 最大群/子群</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Note B · order 1–40</source>
        <translation>注 B · 1–40 次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 Hz spectrum</source>
        <translation>5 Hz 频谱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One line per 5 Hz up to 2500 Hz; voltage on top, current below</source>
        <translation>每 5 Hz 一条谱线，最高 2500 Hz；上方为电压，下方为电流</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage on top, current below. Group = energy summed around a harmonic; interharmonic = between two harmonics</source>
        <translation>上方为电压，下方为电流。群 = 某次谐波附近的能量总和；间谐波 = 两次谐波之间的分量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>512 points</source>
        <translation>512 点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note D · 512 points</source>
        <translation>注 D · 512 点</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+78"/>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Harmonics F/EF68H · voltage waveform G/EFA8H · current waveform H/EFB0H, record index 1–1000</source>
        <translation>谐波 F/EF68H · 电压波形 G/EFA8H · 电流波形 H/EFB0H，记录索引 1–1000</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power quantities</source>
        <translation>功率量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note A · 16 parameters × 4 groups</source>
        <translation>注 A · 16 个参数 × 4 组</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>IEC flicker</source>
        <translation>IEC 闪变</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>0 start / 1 stop / 2 reset</source>
        <translation>0 启动 / 1 停止 / 2 复位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pst time setting</source>
        <translation>Pst 时间设定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meter &quot;Pst time setting&quot;: 0.1–59.9</source>
        <translation>仪表“Pst 时间设定”：0.1–59.9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mains voltage</source>
        <translation>电网电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meter &quot;mains voltage&quot;: 0 = 230 V, 1 = 120 V</source>
        <translation>仪表“电网电压”：0 = 230 V，1 = 120 V</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Un mode</source>
        <translation>Un 模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meter &quot;Un mode&quot;: auto / fixed</source>
        <translation>仪表“Un 模式”：自动 / 固定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Un setting</source>
        <translation>Un 设定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meter &quot;Un setting&quot;: 0.1–1500.0</source>
        <translation>仪表“Un 设定”：0.1–1500.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dmin</source>
        <translation>dmin</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <location line="+2"/>
        <location line="+4"/>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>0.01–99.99, default 0.20</source>
        <translation>0.01–99.99，默认 0.20</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC flicker record count</source>
        <translation>IEC 闪变记录条数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meter &quot;IEC flicker record count&quot;: 5–6000</source>
        <translation>仪表“IEC 闪变记录条数”：5–6000</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dc limit</source>
        <translation>dc 限值</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>default 3.30</source>
        <translation>默认 3.30</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>dmax limit</source>
        <translation>dmax 限值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>default 4.00</source>
        <translation>默认 4.00</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tmax time</source>
        <translation>Tmax 时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> mS</source>
        <translation> mS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.0–99999.0, default 500.0</source>
        <translation>1.0–99999.0，默认 500.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tmax threshold</source>
        <translation>Tmax 阈值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pst limit</source>
        <translation>Pst 限值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IEC 61000-3-3 limit 1.00 (dimensionless)</source>
        <translation>IEC 61000-3-3 限值 1.00（无量纲）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plt limit</source>
        <translation>Plt 限值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IEC 61000-3-3 limit 0.65 (dimensionless)</source>
        <translation>IEC 61000-3-3 限值 0.65（无量纲）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plt count N</source>
        <translation>Plt 计数 N</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1–99, default 12</source>
        <translation>1–99，默认 12</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorded</source>
        <translation>已记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F120, max 6000</source>
        <translation>F120，最大 6000</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F122, read from the instrument, truncated to 0.01 min</source>
        <translation>F122，从仪器读取，截断到 0.01 min</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record block, 20 records × 18 registers</source>
        <translation>记录块，20 条记录 × 18 个寄存器</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All records</source>
        <translation>全部记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records page: full-width record matrix (10 columns, value + status) with unit / paging</source>
        <translation>记录页：全宽记录矩阵(10 列，数值 + 状态)，带单元选择 / 翻页</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trend page: full-width trend chart; quantity = one of the 5 record-block values, X axis = record index, drawn from local data only</source>
        <translation>趋势页：全宽趋势图；物理量 = 记录块 5 个数值之一，X 轴 = 记录索引，仅使用本地数据绘制</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flicker records</source>
        <translation>闪变记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All recorded entries; scroll to browse, up/down jumps 20 records</source>
        <translation>全部已记录条目；滚动浏览，上/下翻一次跳 20 条记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dc [%]</source>
        <translation>dc [%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dc status</source>
        <translation>dc 状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dmax [%]</source>
        <translation>dmax [%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dmax status</source>
        <translation>dmax 状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tmax [mS]</source>
        <translation>Tmax [mS]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tmax status</source>
        <translation>Tmax 状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pst status</source>
        <translation>Pst 状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plt status</source>
        <translation>Plt 状态</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/session/IecTexts.cpp" line="-53"/>
        <source>U%1rms (V)</source>
        <translation>U%1rms (V)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I%1rms (A)</source>
        <translation>I%1rms (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P%1 (W)</source>
        <translation>P%1 (W)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I%1pk (A)</source>
        <translation>I%1pk (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S%1 (VA)</source>
        <translation>S%1 (VA)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PF%1 (λ)</source>
        <translation>PF%1 (λ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ufreq%1 (Hz)</source>
        <translation>Ufreq%1 (Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ifreq%1 (Hz)</source>
        <translation>Ifreq%1 (Hz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CfU%1</source>
        <translation>CfU%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CfI%1</source>
        <translation>CfI%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deg1 (°)</source>
        <translation>Deg1 (°)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deg2 (°)</source>
        <translation>Deg2 (°)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deg3 (°)</source>
        <translation>Deg3 (°)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deg4 (°)</source>
        <translation>Deg4 (°)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deg5 (°)</source>
        <translation>Deg5 (°)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deg6 (°)</source>
        <translation>Deg6 (°)</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/session/IecCsv.cpp" line="-81"/>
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
        <location filename="../../work/main/iec/panel/session/IecSessionExport.cpp" line="-8"/>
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
        <location filename="../../work/main/iec/panel/session/IecSessionExport.cpp" line="-11"/>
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
        <location filename="../../work/main/iec/panel/session/IecSessionFollow.cpp" line="-3"/>
        <location filename="../../work/main/iec/panel/session/IecSessionLink.cpp" line="+173"/>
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
        <location filename="../../work/main/iec/panel/session/IecSessionNormal.cpp" line="+148"/>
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
        <location filename="../../work/main/iec/panel/session/IecSessionLink.cpp" line="-173"/>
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
        <location filename="../../work/main/iec/panel/session/IecSessionRaw.cpp" line="-60"/>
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
        <location filename="../../work/main/iec/panel/session/IecSessionNormal.cpp" line="-173"/>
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
        <location filename="../../work/main/iec/panel/session/IecSessionRaw.cpp" line="-93"/>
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
        <location filename="../../work/main/iec/panel/session/IecSessionRead.cpp" line="+174"/>
        <source>Instrument exception response 0x%1</source>
        <translation>仪器异常应答 0x%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Response frame is only %1 bytes, %2 required</source>
        <translation>应答帧只有 %1 字节，需要 %2 字节</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/session/IecSessionSettings.cpp" line="+66"/>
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
        <location filename="../../work/main/iec/panel/session/IecSessionTick.cpp" line="-9"/>
        <source>Instrument reset (front panel) · previous data cleared</source>
        <translation>仪器已复位（前面板）· 先前数据已清除</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/panel/session/IecSessionWave.cpp" line="+80"/>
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
        <location filename="../../work/main/app/PanelTest.cpp" line="+17"/>
        <source>New Test</source>
        <translation>新建试验</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ParameterGroup</name>
    <message>
        <location filename="../../work/main/ui/test/shared/ParameterGroup.cpp" line="+21"/>
        <source>Reactive current injection(A)</source>
        <translation>无功电流注入(A)</translation>
    </message>
</context>
<context>
    <name>PhasorDialog</name>
    <message>
        <location filename="../../work/main/analysis/PhasorDialog.cpp" line="+10"/>
        <source>Phasor diagram</source>
        <translation>相量图</translation>
    </message>
</context>
<context>
    <name>PhasorWidget</name>
    <message>
        <location filename="../../work/main/analysis/PhasorWidget.cpp" line="+68"/>
        <source>Phasor diagram</source>
        <translation>相量图</translation>
    </message>
</context>
<context>
    <name>PlotPicture</name>
    <message>
        <location filename="../../work/main/toolkit/plot/PlotPicture.cpp" line="+35"/>
        <source>the picture could not be drawn</source>
        <translation>无法绘制该图片</translation>
    </message>
</context>
<context>
    <name>PowerQuality</name>
    <message>
        <location filename="../../work/main/iec/flicker/PowerQuality.cpp" line="+63"/>
        <source> IP_addr:</source>
        <translation> IP地址：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Port:</source>
        <translation> 端口：</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+36"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+5"/>
        <location line="+12"/>
        <location line="+25"/>
        <location line="+137"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-179"/>
        <source>Remote port setting error, please re-enter</source>
        <translation>远程端口设置错误，请重新输入</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The remote IP setting is incorrect, please re-enter.</source>
        <translation>远程 IP 设置不正确，请重新输入。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Connection timed out or server not started!</source>
        <translation>连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The server is disconnected, please check!</source>
        <translation>服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Notice</source>
        <translation>注意</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not connected to the analyser: press &quot;Connect&quot; first. %1 was not sent.</source>
        <translation>未连接分析仪：请先按“连接”。%1 未发送。</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The report could not be written to %1: %2</source>
        <translation>无法将报告写入 %1：%2</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/flicker/PowerQualityReport.cpp" line="+30"/>
        <source>&lt;h1&gt;Power quality test report&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;电能质量测试报告&lt;/h1&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 results received</source>
        <translation>已接收 %1 条结果</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Power quality test report</source>
        <translation>电能质量测试报告</translation>
    </message>
</context>
<context>
    <name>PowerTest</name>
    <message>
        <location filename="../../work/main/iec/flicker/PowerTest.ui" line="+6"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;电能质量分析&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;电能质量分析&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;额定频率&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;额定频率&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;数据通道&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;数据通道&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;短时闪变间隔时间&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;短时闪变间隔时间&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;测试已进行时间&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;测试已进行时间&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;测试状态控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:9pt;&quot;&gt;测试状态控制&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>50Hz</source>
        <translation>50Hz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>60Hz</source>
        <translation>60Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH1</source>
        <translation>CH1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CH2</source>
        <translation>CH2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CH3</source>
        <translation>CH3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CH4</source>
        <translation>CH4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CH5</source>
        <translation>CH5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CH6</source>
        <translation>CH6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESET</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;测试结果&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;测试结果&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>获取测试长度</source>
        <translation>获取测试长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取测试结果</source>
        <translation>获取测试结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>导出测试结果</source>
        <translation>导出测试结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NO.</source>
        <translation>序号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DC[%]</source>
        <translation>DC[%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DC_STATE</source>
        <translation>DC_STATE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DMAX[%]</source>
        <translation>DMAX[%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DMAX_STATE</source>
        <translation>DMAX_STATE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TMAX[ms]</source>
        <translation>TMAX[ms]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TMAX_STATE</source>
        <translation>TMAX_STATE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PST-1m</source>
        <translation>PST-1m</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PST</source>
        <translation>PST</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PST_STATE</source>
        <translation>PST_STATE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PIT</source>
        <translation>PIT</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PIT_STATE</source>
        <translation>PIT_STATE</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/flicker/FlickerForm.cpp" line="+35"/>
        <source>Enter the interval as a number of minutes; it was not sent.</source>
        <translation>请以分钟数输入间隔时间；未发送。</translation>
    </message>
    <message>
        <location filename="../../work/main/iec/flicker/PowerTest.cpp" line="+75"/>
        <source>powertest</source>
        <translation>powertest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>file (*.csv)</source>
        <translation>file (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed!</source>
        <translation>失败！</translation>
    </message>
</context>
<context>
    <name>PqEventExport</name>
    <message>
        <location filename="../../work/main/ui/test/vodevu/session/PqEventExport.cpp" line="+133"/>
        <source>#%1 window is empty</source>
        <translation>#%1 窗口为空</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>#%1 .cfg/.dat export failed: %2</source>
        <translation>#%1 导出 .cfg/.dat 失败：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>#%1 .cff export failed: %2</source>
        <translation>#%1 导出 .cff 失败：%2</translation>
    </message>
</context>
<context>
    <name>PrintedPdf</name>
    <message>
        <location filename="../../work/main/libs/report/PrintedPdf.cpp" line="+47"/>
        <source>the PDF file could not be drawn</source>
        <translation>无法绘制该 PDF 文件</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The report could not be written to %1.</source>
        <translation>无法将报告写入 %1。</translation>
    </message>
</context>
<context>
    <name>PropChannel</name>
    <message>
        <location filename="../../work/main/views/sidepanels/PropChannel.cpp" line="+18"/>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Channel source</source>
        <translation>通道来源</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Channel color</source>
        <translation>通道颜色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>PropData</name>
    <message>
        <location filename="../../work/main/views/sidepanels/PropData.cpp" line="+19"/>
        <source>Data-source</source>
        <translation>数据源</translation>
    </message>
</context>
<context>
    <name>PropEquipment</name>
    <message>
        <location filename="../../work/main/views/sidepanels/PropEquipment.cpp" line="+25"/>
        <source>Device settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiring settings</source>
        <translation>接线设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range configuration</source>
        <translation>量程配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
</context>
<context>
    <name>QAdvancedSetting</name>
    <message>
        <location filename="../../work/main/views/sidepanels/QAdvancedSetting.cpp" line="+9"/>
        <source>General harmonics</source>
        <translation>常规谐波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integration settings</source>
        <translation>积分设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC &amp; Harmonics</source>
        <translation>IEC 与谐波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor settings</source>
        <translation>电机设置</translation>
    </message>
</context>
<context>
    <name>QCommonSetting</name>
    <message>
        <location filename="../../work/main/views/sidepanels/QCommonSetting.cpp" line="+17"/>
        <source>Configuration unit</source>
        <translation>配置单元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync source</source>
        <translation>同步源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency filter</source>
        <translation>频率滤波器</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Line filter</source>
        <translation>线路滤波器</translation>
    </message>
</context>
<context>
    <name>QEquipmentSetting</name>
    <message>
        <location filename="../../work/main/views/sidepanels/QEquipmentSetting.cpp" line="+13"/>
        <source>Quick settings</source>
        <translation>快速设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement mode</source>
        <translation>测量模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update rate</source>
        <translation>数据更新率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync integration</source>
        <translation>同步积分</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../work/main/app/HelpWindow.cpp" line="+21"/>
        <source>(the full text is in /usr/share/common-licenses/%1 on Debian systems)</source>
        <translation>(在 Debian 系统中，完整文本位于 /usr/share/common-licenses/%1)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Zantor uses software of other parties. Their licences require the following notices to be displayed.</source>
        <translation>Zantor 使用了第三方软件。根据其许可证要求，须显示以下声明。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Qt is available under the GNU General Public License version 3, the GNU Lesser General Public License version 3 and commercial licence terms; its documentation is under the GNU Free Documentation License version 1.3. See https://www.qt.io/licensing/.</source>
        <translation>Qt 以 GNU 通用公共许可证第 3 版、GNU 宽通用公共许可证第 3 版及商业许可条款提供；其文档采用 GNU 自由文档许可证第 1.3 版。参见 https://www.qt.io/licensing/。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zantor is built with Qt %1 (running on Qt %2) under the LGPL, without changes to Qt&apos;s code. The full licence text follows.</source>
        <translation>Zantor 基于 Qt %1(运行于 Qt %2)构建，遵循 LGPL，未修改 Qt 的代码。完整许可证文本如下。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Licence: LGPL. Program: Zantor.</source>
        <translation>许可证：LGPL。程序：Zantor。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GNU General Public License version 3 (GPL-3).</source>
        <translation>GNU 通用公共许可证第 3 版 (GPL-3)。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BSD-style licence of The HDF Group.</source>
        <translation>The HDF Group 的 BSD 风格许可证。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Public domain.</source>
        <translation>公有领域。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>MIT licence.</source>
        <translation>MIT 许可证。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GNU Lesser General Public License version 2.1 with a static linking exception.</source>
        <translation>GNU 宽通用公共许可证第 2.1 版，附静态链接例外。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIT licence (style sheet), CC-BY 4.0 (images).</source>
        <translation>MIT 许可证(样式表)，CC-BY 4.0(图片)。</translation>
    </message>
    <message>
        <location filename="../../work/main/app/MainWindowViews.cpp" line="-250"/>
        <source>Data-source</source>
        <translation>数据源</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <location filename="../../work/main/app/ProjectArchive.cpp" line="+77"/>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+93"/>
        <source>Could not replace %1.</source>
        <translation>无法替换 %1。</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>%1 is not a readable project file.</source>
        <translation>%1 不是可读取的项目文件。</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+9"/>
        <location line="+15"/>
        <location line="+15"/>
        <location line="+13"/>
        <location line="+3"/>
        <source>%1 is damaged.</source>
        <translation>%1 已损坏。</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>%1 expands to more than the %2 MB that may be written (free space and the limit for a project); nothing was extracted.</source>
        <translation>%1 解压后超过允许写入的 %2 MB(受剩余空间和项目大小上限限制)；未解压任何内容。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not create %1.</source>
        <translation>无法创建 %1。</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+3"/>
        <source>%1 holds an entry that points outside its folder: %2</source>
        <translation>%1 中有一个条目指向其文件夹之外：%2</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+7"/>
        <source>Could not extract %1.</source>
        <translation>无法解压 %1。</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 is damaged: %2 holds more than it declares.</source>
        <translation>%1 已损坏：%2 包含的内容多于其声明的大小。</translation>
    </message>
    <message>
        <location filename="../../work/main/app/main.cpp" line="+94"/>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <location filename="../../work/main/settings/ElementFormControls.cpp" line="+174"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fast/ExportRun.cpp" line="+14"/>
        <source>Data processing...</source>
        <translation>数据处理中...</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fast/Z512ChannelTree.cpp" line="+50"/>
        <source>Raw value</source>
        <translation>原始值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample waveform</source>
        <translation>采样波形</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>RMS value</source>
        <translation>有效值</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fast/ZeviR512Export.cpp" line="+35"/>
        <source>Save Path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/motor/MotorDataExport.cpp" line="-70"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Export Csv</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageSaveAs.cpp" line="+57"/>
        <source>No partial copy was left behind.</source>
        <translation>未留下不完整的副本。</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/shared/session/EventWindowExport.cpp" line="-105"/>
        <source>Window is empty (samples %1~%2)</source>
        <translation>窗口为空(采样点 %1~%2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Raw waveform read failed (samples %1~%2, %3 points; %4 floats needed, %5 read)</source>
        <translation>原始波形读取失败(采样点 %1~%2，共 %3 点；需要 %4 个浮点数，读取到 %5 个)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RMS data read failed (samples %1~%2, %3 points; %4 floats needed, %5 read)</source>
        <translation>有效值数据读取失败(采样点 %1~%2，共 %3 点；需要 %4 个浮点数，读取到 %5 个)</translation>
    </message>
    <message>
        <location filename="../../work/main/views/ViewRecording.cpp" line="+20"/>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Writing %1 failed: %2</source>
        <translation>写入 %1 失败：%2</translation>
    </message>
    <message>
        <location filename="../../work/main/views/paramtree/ParamTreeXml.cpp" line="+111"/>
        <source>No parameter file given</source>
        <translation>未指定参数文件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to open %1: %2</source>
        <translation>打开 %1 失败：%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 does not load: line %2, column %3: %4</source>
        <translation>%1 无法加载：第 %2 行，第 %3 列：%4</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is larger than %2 MB: a parameter file is not that large</source>
        <translation>%1 大于 %2 MB：参数文件不会这么大</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 nests its elements deeper than %2 levels (line %3)</source>
        <translation>%1 的元素嵌套深度超过 %2 层(第 %3 行)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds more than %2 elements</source>
        <translation>%1 包含的元素超过 %2 个</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Script-parameters</source>
        <translation>脚本参数</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>%1 is not written: the parameter tree is empty</source>
        <translation>未写入 %1：参数树为空</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is not written, it would not load again: %2</source>
        <translation>未写入 %1，否则将无法再次加载：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location filename="../../work/main/store/H5FileCheck.cpp" line="+27"/>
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
        <location filename="../../work/main/views/sidepanels/QRangeSetting.cpp" line="+23"/>
        <source>Configuration unit</source>
        <translation>配置单元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage auto range</source>
        <translation>电压自动量程</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage range</source>
        <translation>电压量程</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current auto range</source>
        <translation>电流自动量程</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current range</source>
        <translation>电流量程</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor range</source>
        <translation>传感器量程</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External sensor</source>
        <translation>外部传感器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor ratio</source>
        <translation>传感器变比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage sensor PT</source>
        <translation>电压传感器 PT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current sensor PT</source>
        <translation>电流传感器 PT</translation>
    </message>
</context>
<context>
    <name>QWiringSetting</name>
    <message>
        <location filename="../../work/main/views/sidepanels/QWiringSetting.cpp" line="+20"/>
        <source>Unit</source>
        <translation>单元</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wiring mode</source>
        <translation>接线方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure separately</source>
        <translation>分别配置</translation>
    </message>
</context>
<context>
    <name>Qctr</name>
    <message>
        <location filename="../../work/main/views/acquisition/Qctr.ui" line="+14"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Communication：</source>
        <translation>通信方式：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tcp/Ip</source>
        <translation>Tcp/Ip</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Display width(s)</source>
        <translation>显示宽度(s)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sampling(/sec)</source>
        <translation>采样率(/s)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Para_definition</source>
        <translation>参数定义</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../work/main/views/acquisition/Qctr.cpp" line="+80"/>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../work/main/views/acquisition/Qctr.cpp" line="+0"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SET</source>
        <translation>SET</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>曲线控制</source>
        <translation>曲线控制</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>串口</source>
        <translation>串口</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>刷新端口</source>
        <translation>刷新端口</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  串口</source>
        <translation>  串口</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>波特率</source>
        <translation>波特率</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>数据位</source>
        <translation>数据位</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>8 bits</source>
        <translation>8 位</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>7 bits</source>
        <translation>7 位</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>校验位</source>
        <translation>校验位</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>停止位</source>
        <translation>停止位</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1 bit</source>
        <translation>1 位</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2 bits</source>
        <translation>2 位</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>自动适应Y轴</source>
        <translation>自动适应Y轴</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>曲线图片导出</source>
        <translation>曲线图片导出</translation>
    </message>
    <message>
        <location filename="../../work/main/views/acquisition/Qctr.cpp" line="-44"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+95"/>
        <location line="+80"/>
        <source>Configuration file error!</source>
        <translation>配置文件错误！</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>The SCPI text of %1 holds %2 and cannot be sent to the analyser.</source>
        <translation>%1 的 SCPI 文本包含%2，无法发送给分析仪。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The parameter selection has changed, confirm to clear all curves and data?</source>
        <translation>参数选择已更改，确定清除所有曲线和数据吗？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another device page of model %1 has changed &quot;%2&quot; since this page read it. Overwrite it with this page&apos;s selection?</source>
        <translation>自本页面读取以来，型号为 %1 的另一个设备页面已更改了“%2”。是否用本页面的选择覆盖？</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select the curve color</source>
        <translation>请选择曲线颜色</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+21"/>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Add Parameter</source>
        <translation>添加参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del Group</source>
        <translation>删除组</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit Parameter</source>
        <translation>编辑参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Del Parameter</source>
        <translation>删除参数</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Group name:</source>
        <translation>组名：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Starts with a non-digit, up to 12 characters</source>
        <translation>以非数字开头，最多 12 个字符</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Please delete all parameters in this group and try again!</source>
        <translation>请先删除该组中的所有参数，然后重试！</translation>
    </message>
</context>
<context>
    <name>Qdata</name>
    <message>
        <location filename="../../work/main/instrument/Qdata.cpp" line="+115"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harmonic</source>
        <translation>谐波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform-Extreme</source>
        <translation>波形-极值</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Drag &amp; Drop</source>
        <translation>拖放</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Optional update</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+35"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+32"/>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>update ratio</source>
        <translation>更新比例</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete the selected row</source>
        <translation>删除选中行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the selected row up</source>
        <translation>选中行上移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the selected row down</source>
        <translation>选中行下移</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampling mode: extreme</source>
        <translation>采样模式：极值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sampling mode: Extraction</source>
        <translation>采样模式：抽取</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Duration(ms)</source>
        <translation>持续时间(ms)</translation>
    </message>
    <message>
        <location filename="../../work/main/instrument/QdataViewers.cpp" line="+69"/>
        <source>Harmonic data:</source>
        <translation>谐波数据：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data source (harmonic)</source>
        <translation>数据源(谐波)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Waveform(Extract)</source>
        <translation>波形(抽取)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waveform(Extreme)</source>
        <translation>波形(极值)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data-source</source>
        <translation>数据源</translation>
    </message>
</context>
<context>
    <name>QtRPT</name>
    <message>
        <location filename="../../work/main/libs/report/QtRPT.cpp" line="+52"/>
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
        <translation>打印预览</translation>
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
        <location filename="../../work/main/libs/propertybrowser/QtTreePropertyBrowser.cpp" line="+23"/>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>RangeLoaderBase</name>
    <message>
        <location filename="../../work/main/ui/test/fast/store/RangeLoaderBase.cpp" line="+22"/>
        <source>%1 samples, decimation %2</source>
        <translation>%1 个采样点，抽样倍数 %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the sample file cannot be read: %1</source>
        <translation>无法读取采样文件：%1</translation>
    </message>
</context>
<context>
    <name>RecentFilesWidget</name>
    <message>
        <location filename="../../work/main/toolkit/widgets/RecentFilesWidget.cpp" line="+13"/>
        <location line="+8"/>
        <source>Recent Files</source>
        <translation>最近的文件</translation>
    </message>
</context>
<context>
    <name>ReplacedFile</name>
    <message>
        <location filename="../../work/main/editors/shared/ReplacedFile.cpp" line="+22"/>
        <source>the PDF file could not be drawn</source>
        <translation>无法绘制该 PDF 文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nothing was drawn into the PDF file</source>
        <translation>PDF 文件中未绘制任何内容</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <location filename="../../work/main/platform/ReplacingFile.cpp" line="+126"/>
        <source>a folder has that name</source>
        <translation>已有同名文件夹</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>it is not a plain file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>the folder&apos;s temporary files are all in use</source>
        <translation>该文件夹的临时文件均被占用</translation>
    </message>
    <message>
        <location line="-161"/>
        <location line="+180"/>
        <source>the device did not take the whole file</source>
        <translation>设备未能写入整个文件</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+5"/>
        <source>nothing was written</source>
        <translation>未写入任何内容</translation>
    </message>
</context>
<context>
    <name>ReportHtmlWriter</name>
    <message>
        <location filename="../../work/main/libs/report/ReportHtmlWriter.cpp" line="+146"/>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>ReportPainter</name>
    <message>
        <location filename="../../work/main/libs/report/ReportPainter.cpp" line="+105"/>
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
        <location filename="../../work/main/libs/report/ReportTemplateReader.cpp" line="+23"/>
        <source>Cannot open report template %1: %2</source>
        <translation>无法打开报表模板 %1：%2</translation>
    </message>
</context>
<context>
    <name>ResizableGridWidget</name>
    <message>
        <location filename="../../work/main/editors/spreadsheet/ResizableGridWidget.cpp" line="+20"/>
        <source>Row %1, Col %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
</context>
<context>
    <name>RideThroughDrop</name>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughDrop.cpp" line="+74"/>
        <source>p.u.</source>
        <translation>p.u.</translation>
    </message>
</context>
<context>
    <name>RideThroughEventExport</name>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/session/RideThroughEventExport.cpp" line="+157"/>
        <source>#%1 window is empty</source>
        <translation>#%1 窗口为空</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>#%1 raw waveform read failed</source>
        <translation>#%1 原始波形读取失败</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>#%1 RMS data read failed</source>
        <translation>#%1 有效值数据读取失败</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>#%1 write failed: %2</source>
        <translation>#%1 写入失败：%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>#%1 .cff write failed: %2</source>
        <translation>#%1 写入 .cff 失败：%2</translation>
    </message>
</context>
<context>
    <name>RideThroughEventSettingsDialog</name>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughEventSettingsDialog.cpp" line="+52"/>
        <source>On</source>
        <translation>启用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rated U (V)</source>
        <translation>额定电压 (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reactive I (A)</source>
        <translation>无功电流 (A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rated P (kW)</source>
        <translation>额定功率 (kW)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Freq (Hz)</source>
        <translation>频率 (Hz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min dur (ms)</source>
        <translation>最短持续时间 (ms)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+30"/>
        <source>Condition %1</source>
        <translation>条件 %1</translation>
    </message>
</context>
<context>
    <name>RideThroughPage</name>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPage.cpp" line="+72"/>
        <source>Type(Base)</source>
        <translation>类型(瞬时值)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type(RMS)</source>
        <translation>类型(有效值)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageView.cpp" line="+264"/>
        <location line="+10"/>
        <source>Time(ms)</source>
        <translation>时间(ms)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Timing:</source>
        <translation>计时：</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageDataExport.cpp" line="+91"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PrintView</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Double-click to select color</source>
        <translation>双击选择颜色</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rated Voltage(V)</source>
        <translation>额定电压(V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated Power(kW)</source>
        <translation>额定功率(kW)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REF Frequency(Hz)</source>
        <translation>参考频率(Hz)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Event settings</source>
        <translation>事件设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan events</source>
        <translation>扫描事件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filter:</source>
        <translation>筛选：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show only events that matched the selected capture condition.
Event Summary and Export will then operate on the filtered set.</source>
        <translation>仅显示与所选捕获条件匹配的事件。
“事件汇总”和“导出”将只针对筛选后的事件。</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughEventList.cpp" line="+429"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPage.cpp" line="+3"/>
        <source>All conditions</source>
        <translation>全部条件</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPage.cpp" line="+4"/>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick all events that pass the current filter</source>
        <translation>勾选通过当前筛选的所有事件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select none</source>
        <translation>全不选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untick all events that pass the current filter</source>
        <translation>取消勾选通过当前筛选的所有事件</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+624"/>
        <location line="+5"/>
        <source>Event Summary</source>
        <translation>事件汇总</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate a summary report for the ticked events only.
Tick the checkbox in the first column of the event list to choose which events to summarize.
Each event gets its own page with the waveform covering its t0-t3 window.</source>
        <translation>仅为已勾选的事件生成汇总报告。
勾选事件列表第一列的复选框，选择要汇总的事件。
每个事件单独一页，波形覆盖其 t0-t3 时间窗。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV (.csv)</source>
        <translation>CSV (.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMTRADE(.cfg/.dat)</source>
        <translation>COMTRADE(.cfg/.dat)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MATLAB (.mat)</source>
        <translation>MATLAB (.mat)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDF5 (.h5)</source>
        <translation>HDF5 (.h5)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the event export format (default: COMTRADE)</source>
        <translation>选择事件导出格式(默认：COMTRADE)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageExport.cpp" line="+61"/>
        <source>Export events</source>
        <translation>导出事件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The duration kept before/after each event can be adjusted in the dialog:</source>
        <translation>每个事件前/后保留的时长可在对话框中调整：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>· COMTRADE: one .cfg/.dat pair per event (optionally also a 2013 .cff)</source>
        <translation>· COMTRADE：每个事件一组 .cfg/.dat(可选同时导出 2013 版 .cff)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>· MATLAB  : all events in one v7.3 .mat, plus a plot_events.m viewer script</source>
        <translation>· MATLAB  ：所有事件保存在一个 v7.3 .mat 中，另附 plot_events.m 查看脚本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>· HDF5    : all events in one native .h5 (h5py / pandas / HDFView)</source>
        <translation>· HDF5    ：所有事件保存在一个原生 .h5 中(h5py / pandas / HDFView)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>· CSV     : one waveform .csv per event, plus one .csv listing all events</source>
        <translation>· CSV     ：每个事件一个波形 .csv，另加一个列出所有事件的 .csv</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageAcquisition.cpp" line="+48"/>
        <location line="+116"/>
        <location line="+49"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation>连接</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>The server is disconnected, please check!</source>
        <translation>服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection timed out or server not started!</source>
        <translation>连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

The test was stopped and its recording closed:
%1</source>
        <translation>

试验已停止，其记录已关闭：
%1</translation>
    </message>
    <message>
        <location line="+7"/>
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
        <source>TCP thread not initialized!</source>
        <translation>TCP 线程未初始化！</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation>连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageRecalculate.cpp" line="+47"/>
        <location line="+4"/>
        <location line="+53"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Collection failed, please closing other connections</source>
        <translation>采集失败，请关闭其他连接</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The recording file cannot be created, nothing is recorded:
%1

Check that the working folder can be written.</source>
        <translation>无法创建记录文件，未记录任何数据：
%1

请检查工作文件夹是否可写。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another test page is recording into this file:
%1

Stop that recording first.</source>
        <translation>另一个试验页面正在向此文件记录：
%1

请先停止该记录。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recording was stopped:
%1</source>
        <translation>记录已停止：
%1</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageChart.cpp" line="+455"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageCsvLoad.cpp" line="+51"/>
        <source>Data processing...</source>
        <translation>数据处理中...</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageCsvLoad.cpp" line="-13"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageImport.cpp" line="+98"/>
        <source>Cannot load</source>
        <translation>无法加载</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageImport.cpp" line="+1"/>
        <source>Data acquisition is in progress. Please stop the running acquisition before loading a file.</source>
        <translation>正在采集数据。请先停止当前采集，再加载文件。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+89"/>
        <source>Load data</source>
        <translation>加载数据</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>The file cannot be opened:
%1
%2</source>
        <translation>无法打开文件：
%1
%2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Reading stopped at line %1: %2</source>
        <translation>读取在第 %1 行停止：%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 line(s) with fewer than 13 numeric fields were skipped.</source>
        <translation>已跳过 %1 行数值字段少于 13 个的行。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 line(s) with a time that is not a number or out of range were skipped, the first at line %2.</source>
        <translation>已跳过 %1 行时间不是数字或超出范围的行，第一处在第 %2 行。</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageDataExport.cpp" line="-41"/>
        <source>Export Csv</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No HDF5 file available. Please start acquisition or import an H5 file first.</source>
        <translation>没有可用的 HDF5 文件。请先开始采集或导入 H5 文件。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Invalid export range.</source>
        <translation>导出范围无效。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Nothing to export.</source>
        <translation>没有可导出的内容。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the image:
%1</source>
        <translation>无法写入图片：
%1</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageExport.cpp" line="-35"/>
        <source>DAT data format; applies to both .cfg/.dat and .cff.</source>
        <translation>DAT 数据格式；同时适用于 .cfg/.dat 和 .cff。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC 60255-24:2013 / IEEE C37.111-2013 single-file format, holding the CFG/INF/HDR/DAT sections.
Off by default; tick it when a single-file deliverable is needed.</source>
        <translation>IEC 60255-24:2013 / IEEE C37.111-2013 单文件格式，包含 CFG/INF/HDR/DAT 各段。
默认关闭；需要交付单个文件时勾选。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable HDF5 Shuffle+Deflate compression on tRelMs / data.
Off by default (best compatibility); untick if MATLAB fails to read.</source>
        <translation>对 tRelMs / data 启用 HDF5 Shuffle+Deflate 压缩。
默认关闭(兼容性最好)；如果 MATLAB 读取失败，请取消勾选。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export finished: %1 / %2 events written to
%3
Elapsed %4 ms</source>
        <translation>导出完成：已写入 %1 / %2 个事件到
%3
耗时 %4 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

%1 events failed:
</source>
        <translation>

%1 个事件失败：
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export finished: waveforms of %1 / %2 events written, elapsed %3 ms
Output folder:
%4

· Waveform: one .csv per event (first column Time relative to the trigger point; the rest are the 36 channels in engineering units)
· List: %5</source>
        <translation>导出完成：已写入 %1 / %2 个事件的波形，耗时 %3 ms
输出文件夹：
%4

· 波形：每个事件一个 .csv(第一列为相对触发点的时间；其余为 36 个通道的工程量)
· 列表：%5</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Please finish a test or load data first.</source>
        <translation>请先完成一次试验或加载数据。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Acquisition is in progress.
Please stop the test before exporting events.</source>
        <translation>正在采集。
请先停止试验，再导出事件。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No waveform data</source>
        <translation>无波形数据</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This session has no associated HDF5 source file (recording was not started and no data file was loaded).
Cannot read the raw waveform; export aborted.</source>
        <translation>本次会话没有关联的 HDF5 源文件(未开始记录，也未加载数据文件)。
无法读取原始波形，导出已中止。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Source HDF5 file does not exist:
%1

Export reads raw waveforms and RMS by path; every event fails once the source file is deleted or moved.
(Restore it, or reload the data file and export again.)</source>
        <translation>HDF5 源文件不存在：
%1

导出按路径读取原始波形和有效值；源文件一旦被删除或移动，所有事件都会失败。
(请恢复该文件，或重新加载数据文件后再导出。)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No event is selected.
Please tick the checkbox in the first column of the event list to choose which events to export.</source>
        <translation>未选择任何事件。
请勾选事件列表第一列的复选框，选择要导出的事件。</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughEventList.cpp" line="-274"/>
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
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="-518"/>
        <source>Positive-sequence voltage U1 (RMS)</source>
        <translation>正序电压 U1 (有效值)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+1"/>
        <source>Negative-sequence voltage U2 (RMS)</source>
        <translation>负序电压 U2 (有效值)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+1"/>
        <source>Zero-sequence voltage U0 (RMS)</source>
        <translation>零序电压 U0 (有效值)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+2"/>
        <source>Negative-sequence ratio U2/U1</source>
        <translation>负序不平衡度 U2/U1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+5"/>
        <source>Positive-sequence current I1 (RMS)</source>
        <translation>正序电流 I1 (有效值)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+1"/>
        <source>Negative-sequence current I2 (RMS)</source>
        <translation>负序电流 I2 (有效值)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+1"/>
        <source>Zero-sequence current I0 (RMS)</source>
        <translation>零序电流 I0 (有效值)</translation>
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
        <location filename="../../work/main/ui/test/ridethrough/session/RideThroughConditionText.cpp" line="+92"/>
        <source>Condition %1</source>
        <translation>条件 %1</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+178"/>
        <source> (incomplete: a mark was never reached)</source>
        <translation> (不完整：某个标记点始终未出现)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Capture condition</source>
        <translation>捕获条件</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughEventList.cpp" line="-237"/>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="+0"/>
        <location line="+23"/>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageHtmlReport.cpp" line="-21"/>
        <source>Rated voltage</source>
        <translation>额定电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reactive current</source>
        <translation>无功电流</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated active power</source>
        <translation>额定有功功率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference frequency</source>
        <translation>参考频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum duration</source>
        <translation>最短持续时间</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+28"/>
        <source>Occurrence time</source>
        <translation>发生时间</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Continuous injection start time</source>
        <translation>持续注入开始时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End time of continuous injection</source>
        <translation>持续注入结束时间</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reactive current injection Iq1</source>
        <translation>无功电流注入 Iq1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic response time</source>
        <translation>动态响应时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keep connected?</source>
        <translation>是否保持并网？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reactive current effective output?</source>
        <translation>无功电流是否有效输出？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault type</source>
        <translation>故障类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Asymmetrical (1φ/2φ fault)</source>
        <translation>不对称(单相/两相故障)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symmetrical (3φ fault)</source>
        <translation>对称(三相故障)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Phase-angle jump Δθ</source>
        <translation>相角跳变 Δθ</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sequence components — Group 1 (Ch 1-3)</source>
        <translation>序分量 — 第 1 组(通道 1-3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sequence components — Group 2 (Ch 4-6)</source>
        <translation>序分量 — 第 2 组(通道 4-6)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Rise onset</source>
        <translation>升高起始</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dip onset</source>
        <translation>跌落起始</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Response reached</source>
        <translation>达到响应</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recovered</source>
        <translation>已恢复</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power recovered</source>
        <translation>功率已恢复</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sequence components are computed on the basis of Y0/YN phase voltage + Y-connected phase current.</source>
        <translation>序分量按 Y0/YN 相电压 + Y 形连接相电流计算。</translation>
    </message>
    <message>
        <location line="+193"/>
        <source>No event is selected.
Please tick the checkbox in the first column of the event list to choose which events to summarize.</source>
        <translation>未选择任何事件。
请勾选事件列表第一列的复选框，选择要汇总的事件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Notice</source>
        <translation>注意</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please finish a test before generating a report</source>
        <translation>请先完成一次试验，再生成报告</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Ctrl+C: copy report to clipboard</source>
        <translation>Ctrl+C：将报告复制到剪贴板</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageImport.cpp" line="-23"/>
        <source>Import data file</source>
        <translation>导入数据文件</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+15"/>
        <location line="+66"/>
        <location line="+21"/>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Store thread is not initialized</source>
        <translation>存储线程未初始化</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Importing H5 file...</source>
        <translation>正在导入 H5 文件...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Rebuilding pyramid from raw L0 (H5 cache invalid)...</source>
        <translation>正在根据原始 L0 数据重建金字塔(H5 缓存无效)...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import timed out. The file may be unreadable or corrupted.</source>
        <translation>导入超时。文件可能无法读取或已损坏。</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+7"/>
        <source>Import error</source>
        <translation>导入错误</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Invalid pyramid data</source>
        <translation>金字塔数据无效</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No pyramid data</source>
        <translation>无金字塔数据</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+18"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+15"/>
        <source>Repair cache</source>
        <translation>修复缓存</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>The H5 pyramid cache is invalid. Save the rebuilt cache to speed up future imports?</source>
        <translation>H5 金字塔缓存无效。是否保存重建的缓存，以加快今后的导入？</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Import finished</source>
        <translation>导入完成</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Failed to repair cache to original file: %1

Save a copy with cache to a new file?</source>
        <translation>无法将缓存修复到原文件：%1

是否将带缓存的副本另存为新文件？</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save repaired cache</source>
        <translation>保存修复后的缓存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H5 files (*.h5);;All files (*.*)</source>
        <translation>H5 文件 (*.h5);;所有文件 (*.*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to copy original file to: %1</source>
        <translation>复制原文件到以下位置失败：%1</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/ridethrough/RideThroughPageSaveAs.cpp" line="+14"/>
        <location line="+9"/>
        <location line="+18"/>
        <location line="+25"/>
        <location line="+3"/>
        <source>Save data as</source>
        <translation>数据另存为</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Source H5 file not found.</source>
        <translation>未找到 H5 源文件。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The recording is still being written. Please stop the acquisition before saving a copy.</source>
        <translation>记录仍在写入。请先停止采集，再保存副本。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Saving data, please wait...</source>
        <translation>正在保存数据，请稍候...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source> saved successfully!</source>
        <translation> 保存成功！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save failed, file may be in use.</source>
        <translation>保存失败，文件可能正被占用。</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <location filename="../../work/main/views/configuration/ScriptRunner.cpp" line="+118"/>
        <source>Script error: the script limits are missing: %1</source>
        <translation>脚本错误：缺少脚本限制：%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Script stopped: it ran longer than %1 ms</source>
        <translation>脚本已停止：运行时间超过 %1 ms</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Script stopped: it took more than %1 MB of memory</source>
        <translation>脚本已停止：占用内存超过 %1 MB</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+46"/>
        <source>Script error: %1</source>
        <translation>脚本错误：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Script result is not a number: %1</source>
        <translation>脚本结果不是数字：%1</translation>
    </message>
</context>
<context>
    <name>SpectrumDialog</name>
    <message>
        <location filename="../../work/main/analysis/SpectrumDialog.cpp" line="+30"/>
        <source>FFT spectrum analysis</source>
        <translation>FFT 频谱分析</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Order</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency (Hz)</source>
        <translation>频率 (Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amplitude</source>
        <translation>幅值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ratio (%)</source>
        <translation>含有率 (%)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No valid data for this channel</source>
        <translation>该通道没有有效数据</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Sample rate: %1 Hz | Power spectral density (PSD)</source>
        <translation>采样率：%1 Hz | 功率谱密度 (PSD)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sample rate: %1 Hz | Fundamental: %2 Hz | THD: %3%</source>
        <translation>采样率：%1 Hz | 基波：%2 Hz | THD：%3%</translation>
    </message>
</context>
<context>
    <name>SpectrumWidget</name>
    <message>
        <location filename="../../work/main/analysis/SpectrumWidget.cpp" line="+168"/>
        <source>No spectrum data</source>
        <translation>无频谱数据</translation>
    </message>
    <message>
        <location line="+36"/>
        <source> Spectrum analysis (FFT)</source>
        <translation> 频谱分析 (FFT)</translation>
    </message>
</context>
<context>
    <name>StagedFiles</name>
    <message>
        <location filename="../../work/main/platform/StagedFiles.cpp" line="+24"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>StandInEquipmentPage</name>
    <message>
        <location filename="../../work/main/app/StandInEquipmentPage.cpp" line="+66"/>
        <source>Device %1</source>
        <translation>设备 %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(unknown model)</source>
        <translation>（未知型号）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The instrument page is not built yet: this page only connects to the device and keeps its project files. Data views, settings forms and collection are not available.</source>
        <translation>仪器页面尚未实现：此页面仅连接设备并保存其工程文件。数据视图、设置表单和采集功能均不可用。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Times</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+146"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Remote port setting error, please re-enter</source>
        <translation>远程端口设置错误，请重新输入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The remote IP setting is incorrect, please re-enter.</source>
        <translation>远程 IP 设置不正确，请重新输入。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection timed out or server not started!</source>
        <translation>连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Device Connected</source>
        <translation>设备已连接</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device DisConnect</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation>连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collection is not available: the instrument page is not built yet.</source>
        <translation>采集不可用：仪器页面尚未实现。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>StoreBrowser</name>
    <message>
        <location filename="../../work/main/ui/test/fast/session/StoreBrowser.cpp" line="+130"/>
        <source>indexing</source>
        <translation>正在建立索引</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>There is no recording to save.</source>
        <translation>没有可保存的记录。</translation>
    </message>
</context>
<context>
    <name>StoreCsvExport</name>
    <message>
        <location filename="../../work/main/ui/test/fast/session/StoreCsvExport.cpp" line="+82"/>
        <location line="+42"/>
        <source>Query error: %1</source>
        <translation>查询错误：%1</translation>
    </message>
</context>
<context>
    <name>StreamTcpWorker</name>
    <message>
        <location filename="../../work/main/stream/StreamTcpWorker.cpp" line="+35"/>
        <location line="+7"/>
        <source>Connection timed out or is in use, please check!</source>
        <translation>连接超时或连接被占用，请检查！</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The device at %1:%2 did not answer as a power analyser.
Please check the IP address and the port.</source>
        <translation>%1:%2 处的设备未以功率分析仪身份应答。
请检查 IP 地址和端口。</translation>
    </message>
</context>
<context>
    <name>TableSizeDialog</name>
    <message>
        <location filename="../../work/main/editors/wordpad/TableSizeDialog.cpp" line="+10"/>
        <source>Insert table</source>
        <translation>插入表格</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns:</source>
        <translation>列数：</translation>
    </message>
</context>
<context>
    <name>TcpWorker</name>
    <message>
        <location filename="../../work/main/stream/TcpWorker.cpp" line="+28"/>
        <source>Connection timeout</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to read parameters</source>
        <translation>读取参数失败</translation>
    </message>
</context>
<context>
    <name>TestPageCurveList</name>
    <message>
        <location filename="../../work/main/ui/test/shared/panel/TestPageCurveList.cpp" line="+251"/>
        <source>Please select the curve color</source>
        <translation>请选择曲线颜色</translation>
    </message>
</context>
<context>
    <name>TestPageDrop</name>
    <message>
        <location filename="../../work/main/ui/test/shared/panel/TestPageDrop.cpp" line="+161"/>
        <location line="+3"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="-3"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Export failed!</source>
        <translation> 导出失败！</translation>
    </message>
</context>
<context>
    <name>TestPageLinkControls</name>
    <message>
        <location filename="../../work/main/ui/test/shared/link/TestPageLinkControls.cpp" line="+34"/>
        <location line="+29"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+16"/>
        <location line="+7"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-29"/>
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
        <location line="+5"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The server is disconnected, please check!</source>
        <translation>服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation>连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Collection failed, please closing other connections</source>
        <translation>采集失败，请关闭其他连接</translation>
    </message>
</context>
<context>
    <name>TestPanelStyle</name>
    <message>
        <location filename="../../work/main/toolkit/plot/TestPanelStyle.cpp" line="+117"/>
        <source>scale</source>
        <translation>刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cursor</source>
        <translation>光标</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Double-click on the graph with the mouse to fix the cursor as an X-axis label.</source>
        <translation>在图形上双击鼠标，可将光标固定为 X 轴标签。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete curve</source>
        <translation>删除曲线</translation>
    </message>
</context>
<context>
    <name>ThdTrendWidget</name>
    <message>
        <location filename="../../work/main/analysis/ThdTrendWidget.cpp" line="+29"/>
        <source>Peak THD = %1% @ %2 s</source>
        <translation>THD 峰值 = %1% @ %2 s</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>THD (%)</source>
        <translation>THD (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time (s)</source>
        <translation>时间 (s)</translation>
    </message>
</context>
<context>
    <name>ThemeEditor</name>
    <message>
        <location filename="../../work/main/app/devtools/ThemeEditor.cpp" line="+21"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved successfully</source>
        <translation>保存成功</translation>
    </message>
</context>
<context>
    <name>TreeItemBlock</name>
    <message>
        <location filename="../../work/main/views/configuration/TreeItemBlock.cpp" line="+47"/>
        <location line="+13"/>
        <source>columns</source>
        <translation>列</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>roles</source>
        <translation>角色</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+9"/>
        <source>it ends inside an item</source>
        <translation>在某一项内部结束</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>an item claims %1 %2</source>
        <translation>某一项声明了 %1 个%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a text of an item is broken</source>
        <translation>某一项的文本已损坏</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>names</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>an item holds a check state of a kind this program does not write (%1)</source>
        <translation>某一项包含本程序不会写入的勾选状态类型 (%1)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>an item holds the check state %1 (0, 1 or 2)</source>
        <translation>某一项包含勾选状态 %1（应为 0、1 或 2）</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+90"/>
        <source>an item holds a value of a kind this program does not write (%1)</source>
        <translation>某一项包含本程序不会写入的值类型 (%1)</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>an item holds the alignment %1, which is none</source>
        <translation>某一项包含对齐方式 %1，该值无效</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>an item holds a colour of a kind this program does not write (%1)</source>
        <translation>某一项包含本程序不会写入的颜色类型 (%1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>an item holds a brush of a kind this program does not write</source>
        <translation>某一项包含本程序不会写入的画刷类型</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>an item holds a font of %1 points, %2 pixels</source>
        <translation>某一项包含 %1 磅、%2 像素的字体</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an item holds a font this program does not write</source>
        <translation>某一项包含本程序不会写入的字体</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>an item asks for %1 x %2 pixels</source>
        <translation>某一项要求 %1 x %2 像素</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>an item holds a value of a kind this program does not write</source>
        <translation>某一项包含本程序不会写入的值类型</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>a parameter is placed in the cell %1, %2, outside the table</source>
        <translation>某个参数位于单元格 %1, %2，超出了表格范围</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>an item does not read</source>
        <translation>有一项无法读取</translation>
    </message>
</context>
<context>
    <name>UiData</name>
    <message>
        <location filename="../../work/main/instrument/UiData.cpp" line="+53"/>
        <location line="+80"/>
        <source>Data view</source>
        <translation>数据视图</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>Clear data</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> File apart :</source>
        <translation> 文件拆分：</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+95"/>
        <location line="+63"/>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="-154"/>
        <location line="+195"/>
        <location line="+1"/>
        <location line="+23"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Rechart</source>
        <translation>重新绘图</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hide the data view</source>
        <translation>隐藏数据视图</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cls curve</source>
        <translation>清除曲线</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+218"/>
        <location line="+2"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="-182"/>
        <location line="+72"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Are you sure to delete the table data?</source>
        <translation>确定要删除表格数据吗？</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to open Record file!</source>
        <translation>打开记录文件失败！</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nor</source>
        <translation>Nor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file (*.csv)</source>
        <translation>文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed!</source>
        <translation>失败！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> could not be written.</source>
        <translation> 无法写入。</translation>
    </message>
</context>
<context>
    <name>UiEquipWave</name>
    <message>
        <location filename="../../work/main/instrument/UiEquipWave.cpp" line="+80"/>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+197"/>
        <location line="+2"/>
        <source>Timing</source>
        <translation>定时</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>Timed acquisition: open the dropdown to enable timing and set a duration; the run counts down and stops automatically when the time elapses. Disabled = no timing, start/stop manually.</source>
        <translation>定时采集：打开下拉框可启用定时并设置时长；运行时倒计时，时间到后自动停止。禁用 = 不定时，手动开始/停止。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enable timing(s)</source>
        <translation>启用定时 (s)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Countdown duration in seconds (only used when timing is enabled)</source>
        <translation>倒计时时长，单位为秒（仅在启用定时时使用）</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+128"/>
        <location line="+27"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="-151"/>
        <location line="+131"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>Clear curve</source>
        <translation>清除曲线</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+125"/>
        <source>Fast collection</source>
        <translation>快速采集</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The set duration has elapsed, acquisition stopped automatically.</source>
        <translation>已到设定时长，采集已自动停止。</translation>
    </message>
    <message>
        <location filename="../../work/main/instrument/UiEquipWaveTools.cpp" line="+63"/>
        <source>X-zoom in</source>
        <translation>X 轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-zoom out</source>
        <translation>X 轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom out</source>
        <translation>Y 轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom in</source>
        <translation>Y 轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-adaptive</source>
        <translation>Y 轴自适应</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XY-adaptive</source>
        <translation>XY 自适应</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zoom window</source>
        <translation>缩放窗口</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export out data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+225"/>
        <location line="+2"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+89"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+89"/>
        <source> could not be written.</source>
        <translation> 无法写入。</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+59"/>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+2"/>
        <source>Export Csv</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>UiEquipment</name>
    <message>
        <location filename="../../work/main/instrument/UiEquipment.cpp" line="+73"/>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <location line="+87"/>
        <location filename="../../work/main/instrument/UiEquipmentReadback.cpp" line="+61"/>
        <source>Notice</source>
        <translation>通知</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>equip</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Set  parameters</source>
        <translation>设置参数</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Device DisConnect</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Connected</source>
        <translation>设备已连接</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Connect failed</source>
        <translation>设备连接失败</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/main/instrument/UiEquipmentChart.cpp" line="+171"/>
        <source>Fast collection</source>
        <translation>快速采集</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location filename="../../work/main/instrument/UiEquipmentChart.cpp" line="-61"/>
        <location line="+178"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="-178"/>
        <source>Interval(s)</source>
        <translation>间隔 (s)</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add to Comparison Area</source>
        <translation>添加到对比区</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Comparison Area (Right Axis)</source>
        <translation>添加到对比区（右轴）</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+9"/>
        <location line="+25"/>
        <location filename="../../work/main/instrument/UiEquipmentLink.cpp" line="+163"/>
        <location filename="../../work/main/instrument/UiEquipmentRecall.cpp" line="+32"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Are you sure to redraw the main waveform? </source>
        <translation>确定要重绘主波形吗？ </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The table holds no data to redraw.</source>
        <translation>表格中没有可重绘的数据。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redraw, OK</source>
        <translation>重绘完成</translation>
    </message>
    <message>
        <location filename="../../work/main/instrument/UiEquipmentLink.cpp" line="-92"/>
        <location line="+6"/>
        <location line="+13"/>
        <location line="+28"/>
        <location filename="../../work/main/instrument/UiEquipmentPoll.cpp" line="+39"/>
        <location line="+18"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Remote port setting error, please re-enter</source>
        <translation>远程端口设置错误，请重新输入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The remote IP setting is incorrect, please re-enter.</source>
        <translation>远程 IP 设置不正确，请重新输入。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Connection timed out or server not started!</source>
        <translation>连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The server is disconnected, please check!</source>
        <translation>服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../work/main/instrument/UiEquipmentPoll.cpp" line="+16"/>
        <location line="+126"/>
        <location filename="../../work/main/instrument/UiEquipmentReadback.cpp" line="-12"/>
        <source>Send:</source>
        <translation>发送：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notice:disconnect</source>
        <translation>通知：已断开连接</translation>
    </message>
    <message>
        <location filename="../../work/main/instrument/UiEquipmentPoll.cpp" line="-159"/>
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation>连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Row %1 (&quot;%2&quot;) of the &quot;Drag &amp; Drop&quot; list was refused: %3 Nothing was sent.</source>
        <translation>“拖放”列表的第 %1 行（“%2”）被拒绝：%3 未发送任何内容。</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Sample rate &gt; 250: curves stop updating, please use data logging</source>
        <translation>采样率 &gt; 250：曲线停止更新，请使用数据记录</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample rate &gt; 50: table stops updating, please view the curves</source>
        <translation>采样率 &gt; 50：表格停止更新，请查看曲线</translation>
    </message>
    <message>
        <location filename="../../work/main/instrument/UiEquipmentReadback.cpp" line="+8"/>
        <source>Unknown model</source>
        <translation>未知型号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The connected device is %1, but this page is %2.
Device parameter reading stopped. Reconnect from the &quot;%2&quot; page.</source>
        <translation>已连接的设备是 %1，但此页面为 %2。
已停止读取设备参数。请从“%2”页面重新连接。</translation>
    </message>
    <message>
        <location filename="../../work/main/instrument/UiEquipmentRecall.cpp" line="+0"/>
        <source>Please connect and try again!</source>
        <translation>请连接后重试！</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Call</source>
        <translation>召唤</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recall harmonic data...</source>
        <translation>正在召唤谐波数据...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Recall waveform data...</source>
        <translation>正在召唤波形数据...</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+32"/>
        <source>Recall harmonic data,failed!</source>
        <translation>召唤谐波数据失败！</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+93"/>
        <source>Recall waveform data,failed!</source>
        <translation>召唤波形数据失败！</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Recall harmonic data,OK!</source>
        <translation>召唤谐波数据成功！</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Recall waveform data,OK!</source>
        <translation>召唤波形数据成功！</translation>
    </message>
</context>
<context>
    <name>UiEquipmentList</name>
    <message>
        <location filename="../../work/main/app/UiEquipmentList.cpp" line="+60"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to delete this device?</source>
        <translation>确定要删除此设备吗？</translation>
    </message>
</context>
<context>
    <name>UiEquipmentListItemBar</name>
    <message>
        <location filename="../../work/main/app/UiEquipmentListItemBar.cpp" line="+30"/>
        <location line="+23"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>UiInput</name>
    <message>
        <location filename="../../work/main/viewers/ReleaseInBlocks.cpp" line="+16"/>
        <source>Releasing data (%1 rows)...</source>
        <translation>正在释放数据（%1 行）...</translation>
    </message>
    <message>
        <location filename="../../work/main/viewers/UiInput.cpp" line="+109"/>
        <source>Y-Reset</source>
        <translation>Y 轴复位</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear curve</source>
        <translation>清除曲线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X-zoom in</source>
        <translation>X 轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-zoom out</source>
        <translation>X 轴缩小</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Y-zoom out</source>
        <translation>Y 轴缩小</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Y-zoom in</source>
        <translation>Y 轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-adaptive</source>
        <translation>Y 轴自适应</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XY-adaptive</source>
        <translation>XY 自适应</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom window</source>
        <translation>缩放窗口</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export out data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+340"/>
        <location line="+3"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="-344"/>
        <location line="+18"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Black and white</source>
        <translation>黑白</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black background</source>
        <translation>黑色背景</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select background</source>
        <translation>选择背景</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+299"/>
        <source>Please select the curve color</source>
        <translation>请选择曲线颜色</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/viewers/UiInputReport.cpp" line="+252"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CallWave</source>
        <translation>召唤波形</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pattern:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+374"/>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <location line="-370"/>
        <location filename="../../work/main/viewers/UiInputZoom.cpp" line="+232"/>
        <source>Select and zoom in with left button</source>
        <translation>按住左键框选放大</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel the previous level of zooming</source>
        <translation>撤销上一级缩放</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <location line="+374"/>
        <location line="+1"/>
        <source>Enter annotation mode</source>
        <translation>进入标注模式</translation>
    </message>
    <message>
        <location line="-369"/>
        <location line="+371"/>
        <source>double-clicking on the left title will delete the selected curve.</source>
        <translation>双击左侧标题将删除所选曲线。</translation>
    </message>
    <message>
        <location line="-357"/>
        <source>Drag and drop or double-click</source>
        <translation>拖放或双击</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Local document(multiple)</source>
        <translation>本地文件（多选）</translation>
    </message>
    <message>
        <location line="+273"/>
        <location filename="../../work/main/viewers/UiInputExport.cpp" line="+73"/>
        <source>%1 could not be written.</source>
        <translation>%1 无法写入。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/main/viewers/UiInputExport.cpp" line="+0"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cancel full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Exit annotation mode</source>
        <translation>退出标注模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit this mode,will clear all item.double-clicking on the bottom title will delete the selected item.</source>
        <translation>退出此模式将清除所有标注项。双击底部标题将删除所选标注项。</translation>
    </message>
    <message>
        <location filename="../../work/main/viewers/UiInputExport.cpp" line="-41"/>
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../work/main/viewers/UiInputReport.cpp" line="-143"/>
        <location line="+22"/>
        <location filename="../../work/main/viewers/UiInputZoom.cpp" line="-99"/>
        <location line="+31"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Csv</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location filename="../../work/main/viewers/UiInputLoad.cpp" line="+89"/>
        <location line="+13"/>
        <source>Data-source</source>
        <translation>数据源</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mismatch</source>
        <translation>不匹配</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <location line="+24"/>
        <location line="+4"/>
        <location line="+5"/>
        <location line="+31"/>
        <location filename="../../work/main/viewers/UiInputReport.cpp" line="+132"/>
        <location line="+18"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Over a million data records, continue?</source>
        <translation>数据记录超过一百万条，是否继续？</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Data exceeds 10 million rows, only the first 10 million rows will be read.</source>
        <translation>数据超过 1000 万行，仅读取前 1000 万行。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Open new file will clear the current table, curve, are you sure?</source>
        <translation>打开新文件将清除当前的表格和曲线，确定吗？</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>Data processing...</source>
        <translation>数据处理中...</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Open data successfully</source>
        <translation>数据打开成功</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Append data successfully</source>
        <translation>数据追加成功</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Append</source>
        <translation>追加</translation>
    </message>
    <message>
        <location filename="../../work/main/viewers/UiInputReport.cpp" line="-153"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+94"/>
        <location line="+18"/>
        <source>No data to issue report!</source>
        <translation>没有可生成报告的数据！</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+14"/>
        <source>  Print time: </source>
        <translation>  打印时间： </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 page(s)</source>
        <translation>%1 页</translation>
    </message>
    <message>
        <location filename="../../work/main/viewers/UiInputZoom.cpp" line="-2"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Drag with left button</source>
        <translation>按住左键拖动</translation>
    </message>
    <message>
        <location filename="../../work/main/viewers/data/CsvViewerLoad.cpp" line="+108"/>
        <source>Line %1: &quot;%2&quot;</source>
        <translation>第 %1 行：“%2”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 row(s) of %2 have a time that cannot be read:</source>
        <translation>%2 中有 %1 行的时间无法读取：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and %1 more.</source>
        <translation>另有 %1 行。</translation>
    </message>
</context>
<context>
    <name>UiInputDrop</name>
    <message>
        <location filename="../../work/main/viewers/UiInputDrop.cpp" line="+93"/>
        <source>Cls</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Curve comparison</source>
        <translation>曲线对比</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Y-adaptive</source>
        <translation>Y 轴自适应</translation>
    </message>
    <message>
        <location line="+388"/>
        <source>Clear this mark</source>
        <translation>清除此标记</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset Y-axis will clear all cursors markings, are you sure?</source>
        <translation>复位 Y 轴将清除所有光标标记，确定吗？</translation>
    </message>
</context>
<context>
    <name>UiInputDropHarm</name>
    <message>
        <location filename="../../work/main/viewers/UiInputDropHarm.cpp" line="+83"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>UiInputHarm</name>
    <message>
        <location filename="../../work/main/viewers/UiInputHarm.cpp" line="+32"/>
        <source>Drag and drop or double-click</source>
        <translation>拖放或双击</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Waveform</source>
        <translation>波形</translation>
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
        <location line="+2"/>
        <source>X-zoom in</source>
        <translation>X 轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-zoom out</source>
        <translation>X 轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom out</source>
        <translation>Y 轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom in</source>
        <translation>Y 轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-adaptive</source>
        <translation>Y 轴自适应</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/main/viewers/UiInputHarmExport.cpp" line="+26"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First</source>
        <translation>首页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last</source>
        <translation>末页</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Axis</source>
        <translation>添加坐标轴</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jump</source>
        <translation>跳转</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Call harmonic</source>
        <translation>召唤谐波</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display value</source>
        <translation>显示数值</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  Style</source>
        <translation>  样式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>group</source>
        <translation>分组</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cascade</source>
        <translation>层叠</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select the curve color</source>
        <translation>请选择曲线颜色</translation>
    </message>
    <message>
        <location filename="../../work/main/viewers/UiInputHarmAxes.cpp" line="+98"/>
        <source>Move into the UP Axis</source>
        <translation>移到上坐标轴</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move into Down Axis</source>
        <translation>移到下坐标轴</translation>
    </message>
    <message>
        <location filename="../../work/main/viewers/UiInputHarmBars.cpp" line="+19"/>
        <location filename="../../work/main/viewers/UiInputHarmLoad.cpp" line="+35"/>
        <location line="+7"/>
        <location line="+52"/>
        <location line="+5"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The bar graph shows at most 6 curves.</source>
        <translation>柱状图最多显示 6 条曲线。</translation>
    </message>
    <message>
        <location filename="../../work/main/viewers/UiInputHarmExport.cpp" line="-10"/>
        <source>harmonic</source>
        <translation>谐波</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 could not be written.</source>
        <translation>%1 无法写入。</translation>
    </message>
    <message>
        <location filename="../../work/main/viewers/UiInputHarmLoad.cpp" line="-56"/>
        <source>%1 is not opened: its column &quot;%2&quot; names the harmonic order %3, above the %4 orders the viewer shows.</source>
        <translation>%1 未打开：其列“%2”对应的谐波次数为 %3，超出了查看器可显示的 %4 次。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Data source (harmonic)</source>
        <translation>数据源（谐波）</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 holds %2 rows of %3 columns; only the first %4 rows are read (%5 cells).</source>
        <translation>%1 含有 %2 行 %3 列；仅读取前 %4 行（%5 个单元格）。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Data source (non_harmonic)</source>
        <translation>数据源（非谐波）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notice: The prompt will be closed in 2 seconds.</source>
        <translation>通知：本提示将在 2 秒后关闭。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file does not contain harmonic data sources, please check!</source>
        <translation>该文件不包含谐波数据源，请检查！</translation>
    </message>
</context>
<context>
    <name>UiInputLerp</name>
    <message>
        <location filename="../../work/main/viewers/UiInputLerp.cpp" line="+40"/>
        <source>Main plot curves (including cursors) use linear interpolation</source>
        <translation>主图曲线（含光标）使用线性插值</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>UiInputLerpDrop</name>
    <message>
        <location filename="../../work/main/viewers/UiInputLerpDrop.cpp" line="+22"/>
        <source>Sampled data</source>
        <translation>采样数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note: comparison curves are not interpolation-optimized</source>
        <translation>注意：对比曲线未经插值优化</translation>
    </message>
</context>
<context>
    <name>UiPjInfo</name>
    <message>
        <location filename="../../work/main/app/UiPjInfo.cpp" line="+23"/>
        <source>Infomation</source>
        <translation>信息</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filensize</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auth</source>
        <translation>作者</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>create_time</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last_editor</source>
        <translation>最后编辑者</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last_edit_time</source>
        <translation>最后编辑时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>remarks</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>UiPjNew</name>
    <message>
        <location filename="../../work/main/app/UiPjNew.cpp" line="+14"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>UiPjNewGrid</name>
    <message>
        <location filename="../../work/main/app/UiPjNewGrid.cpp" line="+25"/>
        <source>Equipment</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Connect devices</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>Set parameter</source>
        <translation>设置参数</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>Operate</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+2"/>
        <source>Analyse</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Import file</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select data</source>
        <translation>选择数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>UiPjOpen</name>
    <message>
        <location filename="../../work/main/app/UiPjOpen.cpp" line="+17"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open project</source>
        <translation>打开工程</translation>
    </message>
</context>
<context>
    <name>UiPjOption</name>
    <message>
        <location filename="../../work/main/app/UiPjOption.cpp" line="+20"/>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grayscale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black &amp; white</source>
        <translation>黑白</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inverted</source>
        <translation>反色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask me when saving the project file</source>
        <translation>保存工程文件时询问我</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do not copy imported files</source>
        <translation>不复制导入的文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy only files below a certain size</source>
        <translation>仅复制小于指定大小的文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy all imported files</source>
        <translation>复制所有导入的文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshot color mode:</source>
        <translation>截图颜色模式：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporary file path:</source>
        <translation>临时文件路径：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy imported files into the project:</source>
        <translation>将导入的文件复制到工程中：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File size:</source>
        <translation>文件大小：</translation>
    </message>
</context>
<context>
    <name>UiProject</name>
    <message>
        <location filename="../../work/main/app/UiProject.cpp" line="+25"/>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>MORVANE</source>
        <translation>MORVANE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The project has been modified.
Would you like to save the changes?</source>
        <translation>工程已修改。
是否保存更改？</translation>
    </message>
</context>
<context>
    <name>UiRecentFiles</name>
    <message>
        <location filename="../../work/main/app/UiRecentFiles.cpp" line="+18"/>
        <location line="+37"/>
        <source>Recently opened project</source>
        <translation>最近打开的工程</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The project is opening, please wait!</source>
        <translation>正在打开工程，请稍候！</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open project,OK!</source>
        <translation>工程打开成功！</translation>
    </message>
</context>
<context>
    <name>UiTest</name>
    <message>
        <location filename="../../work/main/app/UiTest.cpp" line="+86"/>
        <source>%1 page</source>
        <translation>%1 页面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 page is not built yet. This test (%2, device %3:%4) is kept in the project and opens that page once it is part of the program.</source>
        <translation>%1 页面尚未实现。此测试（%2，设备 %3:%4）保留在工程中，待该页面加入程序后即可打开。</translation>
    </message>
</context>
<context>
    <name>UiTestWave</name>
    <message>
        <location filename="../../work/main/app/UiTestWave.cpp" line="+29"/>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep scrolling</source>
        <translation>持续滚动</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Waveform list</source>
        <translation>波形列表</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Notice</source>
        <translation>通知</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not built yet: export options dialog</source>
        <translation>尚未实现：导出选项对话框</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>UiViewWave</name>
    <message>
        <location filename="../../work/main/views/consolidation/UiViewWave.cpp" line="+58"/>
        <source>Consolidation View</source>
        <translation>汇总视图</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear curve</source>
        <translation>清除曲线</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>X-zoom in</source>
        <translation>X 轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-zoom out</source>
        <translation>X 轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom out</source>
        <translation>Y 轴缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-zoom in</source>
        <translation>Y 轴放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-adaptive</source>
        <translation>Y 轴自适应</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom window</source>
        <translation>缩放窗口</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export out data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+185"/>
        <location line="+3"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>Drag and drop parameters into waveform area.</source>
        <translation>将参数拖放到波形区域。</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>(base)</source>
        <translation>（基准）</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> could not be written.</source>
        <translation> 无法写入。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+15"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Export Csv</source>
        <translation>导出 CSV</translation>
    </message>
</context>
<context>
    <name>ViewCallControls</name>
    <message>
        <location filename="../../work/main/views/ViewCallControls.cpp" line="+26"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+39"/>
        <location line="+10"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Timing:</source>
        <translation>定时：</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+72"/>
        <source>Call</source>
        <translation>召唤</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+26"/>
        <source>Please select the required parameters from the data source on the right!</source>
        <translation>请从右侧数据源中选择所需参数！</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The parameter &quot;%1&quot; was refused: %2 Nothing was sent.</source>
        <translation>参数“%1”被拒绝：%2 未发送任何内容。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Communication failure, please check!</source>
        <translation>通信失败，请检查！</translation>
    </message>
</context>
<context>
    <name>ViewRecordButton</name>
    <message>
        <location filename="../../work/main/views/ViewRecordButton.cpp" line="+22"/>
        <location line="+29"/>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>VodEvu</name>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvu.cpp" line="+93"/>
        <source>Clear marks</source>
        <translation>清除标记</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the event start/end marker lines from the main plot (the event list is not affected)</source>
        <translation>从主图中移除事件起止标记线（不影响事件列表）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Type(Base)</source>
        <translation>类型（基波）</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuChart.cpp" line="+522"/>
        <location line="+44"/>
        <source>Time(ms)</source>
        <translation>时间 (ms)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuAnalysis.cpp" line="+195"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuChart.cpp" line="-355"/>
        <source>Type(RMS)</source>
        <translation>类型（有效值）</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuAnalysis.cpp" line="+0"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuChart.cpp" line="+0"/>
        <source>t0</source>
        <translation>t0</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuAnalysis.cpp" line="+0"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuChart.cpp" line="+0"/>
        <source>t1</source>
        <translation>t1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuAnalysis.cpp" line="+0"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuChart.cpp" line="+0"/>
        <source>t2</source>
        <translation>t2</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuAnalysis.cpp" line="+0"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuChart.cpp" line="+0"/>
        <source>F(Hz)</source>
        <translation>F (Hz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuAnalysis.cpp" line="+3"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuChart.cpp" line="+2"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Timed recording: open the dropdown to enable timing and set a duration; when enabled the run counts down and stops automatically when the time elapses, otherwise it counts up with no time limit.</source>
        <translation>定时录制：打开下拉框可启用定时并设置时长；启用时运行倒计时，时间到后自动停止，否则正计时且无时间限制。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enable timing(s)</source>
        <translation>启用定时 (s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Countdown duration in seconds (only used when timing is enabled)</source>
        <translation>倒计时时长，单位为秒（仅在启用定时时使用）</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Capture range to window</source>
        <translation>截取范围到窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capture</source>
        <translation>截取</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+532"/>
        <location line="+15"/>
        <location line="+4"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="-547"/>
        <source>report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PrintView</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuEventExport.cpp" line="+67"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import curve</source>
        <translation>导入曲线</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+23"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Time(s)</source>
        <translation>时间 (s)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dur(ms)</source>
        <translation>持续 (ms)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ch</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sev</source>
        <translation>严重度</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Event settings</source>
        <translation>事件设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Event capture options</source>
        <translation>事件捕获选项</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuEvents.cpp" line="+137"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Scan events</source>
        <translation>扫描事件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan the current data for events (only needed for old files that have no /events)</source>
        <translation>扫描当前数据中的事件（仅对没有 /events 的旧文件需要）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All types</source>
        <translation>所有类型</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter the event list by type</source>
        <translation>按类型筛选事件列表</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old file (no /events): click &apos;Scan events&apos; to scan. New files contain events right after being opened.</source>
        <translation>旧文件（无 /events）：请单击“扫描事件”进行扫描。新文件打开后即包含事件。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV (.csv)</source>
        <translation>CSV (.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMTRADE(.cfg/.dat)</source>
        <translation>COMTRADE(.cfg/.dat)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MATLAB (.mat)</source>
        <translation>MATLAB (.mat)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDF5 (.h5)</source>
        <translation>HDF5 (.h5)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select the event export format (default: COMTRADE)</source>
        <translation>选择事件导出格式（默认：COMTRADE）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export events</source>
        <translation>导出事件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export all events in the format selected on the left (the time before/after each event can be adjusted in the dialog):
· COMTRADE: one .cfg/.dat pair per event; optionally also a single-file 2013 .cff
· MATLAB  : all events written into one v7.3 .mat, plus a plot_events.m viewer script
· HDF5    : all events written into one native .h5 (h5py / pandas / HDFView)
· CSV     : one waveform .csv per event, plus one .csv listing all events</source>
        <translation>按左侧选择的格式导出所有事件（每个事件前后的时间可在对话框中调整）：
· COMTRADE：每个事件一对 .cfg/.dat 文件；还可另外生成单文件 2013 .cff
· MATLAB  ：所有事件写入一个 v7.3 .mat 文件，另附 plot_events.m 查看脚本
· HDF5    ：所有事件写入一个原生 .h5 文件（h5py / pandas / HDFView）
· CSV     ：每个事件一个波形 .csv 文件，另加一个列出所有事件的 .csv 文件</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Double-click to select color</source>
        <translation>双击选择颜色</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>voltage drop to(V)</source>
        <translation>电压跌落至 (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated Voltage(V)</source>
        <translation>额定电压 (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rated Power(kW)</source>
        <translation>额定功率 (kW)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REF Frequency(Hz)</source>
        <translation>参考频率 (Hz)</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+54"/>
        <location line="+36"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuAcquisition.cpp" line="+52"/>
        <location line="+59"/>
        <location line="+14"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>The previous recording was kept as %1</source>
        <translation>上一次记录已保存为 %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+30"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Connected</source>
        <translation>已连接</translation>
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
        <location filename="../../work/main/ui/test/vodevu/VodEvuAcquisition.cpp" line="-76"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>The server is disconnected, please check!</source>
        <translation>服务器已断开，请检查！</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connection timed out or server not started!</source>
        <translation>连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remote port setting error, please re-enter</source>
        <translation>远程端口设置错误，请重新输入</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The remote IP setting is incorrect, please re-enter.</source>
        <translation>远程 IP 设置不正确，请重新输入。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TCP thread not initialized!</source>
        <translation>TCP 线程未初始化！</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuAcquisition.cpp" line="+0"/>
        <source>Connection timed out or server not started, please reconnect!</source>
        <translation>连接超时或服务器未启动，请重新连接！</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuAcquisition.cpp" line="+107"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuAnalysis.cpp" line="-136"/>
        <location line="+13"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Collection failed, please closing other connections</source>
        <translation>采集失败，请关闭其他连接</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recording could not be created:
%1</source>
        <translation>无法创建记录：
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another page is recording into this file:
%1</source>
        <translation>另一个页面正在向此文件记录：
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The recording could not be written; the run was stopped.
%1</source>
        <translation>无法写入记录，运行已停止。
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Timing</source>
        <translation>定时</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>VodEvu ll/pp anomaly</source>
        <translation>VodEvu ll/pp 异常</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nothing to export.</source>
        <translation>没有可导出的内容。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot write the image:
%1</source>
        <translation>无法写入图片：
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvuAcquisition.cpp" line="-54"/>
        <source>Remaining time until the acquisition stops automatically</source>
        <translation>距采集自动停止的剩余时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elapsed acquisition time, no time limit, press Stop to finish</source>
        <translation>已采集时间，无时间限制，按“停止”结束</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The set duration has elapsed, acquisition stopped automatically.</source>
        <translation>已到设定时长，采集已自动停止。</translation>
    </message>
    <message>
        <location line="+31"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuImport.cpp" line="+310"/>
        <location line="+8"/>
        <source>Data processing...</source>
        <translation>数据处理中...</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvuAnalysis.cpp" line="-13"/>
        <source>Please do the VodEvu-test and try again</source>
        <translation>请先进行 VodEvu 测试后重试</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please confirm that the injection current is a valid number.</source>
        <translation>请确认注入电流为有效数字。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the voltage drop to(V) is a valid number.</source>
        <translation>请确认“电压跌落至 (V)”为有效数字。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the rated voltage is a valid number.</source>
        <translation>请确认额定电压为有效数字。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the rated power is a valid number.</source>
        <translation>请确认额定功率为有效数字。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm that the reference frequency is a valid number.</source>
        <translation>请确认参考频率为有效数字。</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvuCapture.cpp" line="+21"/>
        <source>Range capture</source>
        <translation>范围截取</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data to capture.</source>
        <translation>没有可截取的数据。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Turn on the zoom window (range bar) first.</source>
        <translation>请先打开缩放窗口（范围条）。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Selected range is empty.</source>
        <translation>所选范围为空。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No data in the selected range.
(Detail needs an HDF5 file - import an H5 file, or record with storage enabled.)</source>
        <translation>所选范围内没有数据。
（详细数据需要 HDF5 文件——请导入 H5 文件，或在启用存储的情况下录制。）</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvuDataExport.cpp" line="+26"/>
        <source>The chart shows a CSV table, not a recording. Record, or load an HDF5 recording, to export from it.</source>
        <translation>图表显示的是 CSV 表格，而不是录制数据。请录制或加载 HDF5 录制文件后再从中导出。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The chart shows a CSV table, not a recording. Record, or load an HDF5 recording, first.</source>
        <translation>图表显示的是 CSV 表格，而不是录制数据。请先录制或加载 HDF5 录制文件。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Csv</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No HDF5 file available. Please start acquisition or import an H5 file first.</source>
        <translation>没有可用的 HDF5 文件。请先开始采集或导入 H5 文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuEventExport.cpp" line="+0"/>
        <source>Acquisition is in progress.
Please stop the test before exporting data.</source>
        <translation>正在采集。
请先停止测试再导出数据。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Invalid export range.</source>
        <translation>导出范围无效。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 seconds (approximate)</source>
        <translation>%1 秒（约）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minutes %2 seconds (approximate)</source>
        <translation>%1 分 %2 秒（约）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export CSV - Large Data</source>
        <translation>导出 CSV - 大数据量</translation>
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
        <translation>要导出的数据量非常大：
  所选范围内的采样点数：%1
  导出行数（抽取后）：%2
  通道数：%3
  预计用时：%4

建议：先在曲线上选择一个范围，仅导出该区间以减少数据量。

是否继续导出？</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvuEventExport.cpp" line="-41"/>
        <source>DAT data format; applies to both .cfg/.dat and .cff.
· BINARY : PQDiffractor and most domestic waveform analysis tools (default)
· FLOAT32: Detego, ComtradeScope, ComtradeHandler, etc.
· ASCII  : readable by almost every tool, but files are about 2~3x larger than BINARY</source>
        <translation>DAT 数据格式；同时适用于 .cfg/.dat 和 .cff。
· BINARY ：适用于 PQDiffractor 及大多数国产波形分析工具（默认）
· FLOAT32：适用于 Detego、ComtradeScope、ComtradeHandler 等
· ASCII  ：几乎所有工具都能读取，但文件约为 BINARY 的 2~3 倍</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IEC 60255-24:2013 / IEEE C37.111-2013 single-file format, holding the CFG/INF/HDR/DAT sections.
Off by default (the .cfg/.dat pair is the main form for now); tick it when a single-file deliverable is needed.
Note: some online/legacy tools support .cff only partially; the plain two-file form is the most compatible.</source>
        <translation>IEC 60255-24:2013 / IEEE C37.111-2013 单文件格式，包含 CFG/INF/HDR/DAT 各节。
默认关闭（目前以 .cfg/.dat 文件对为主要形式）；需要交付单文件时请勾选。
注意：部分在线/旧版工具对 .cff 仅部分支持；普通的双文件形式兼容性最好。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable HDF5 Shuffle+Deflate compression on tRelMs / data.
Off by default (matches the standard v7.3 layout, best compatibility);
untick it if MATLAB fails to read the file.</source>
        <translation>对 tRelMs / data 启用 HDF5 Shuffle+Deflate 压缩。
默认关闭（与标准 v7.3 布局一致，兼容性最好）；
如果 MATLAB 无法读取该文件，请取消勾选。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export finished: %1 of %2 events succeeded. Output folder:
%3
Elapsed %4 ms</source>
        <translation>导出完成：%2 个事件中 %1 个成功。输出文件夹：
%3
用时 %4 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

%1 failed:
</source>
        <translation>

%1 个失败：
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
(an extra single-file .cff was written for each event)</source>
        <translation>
（已为每个事件额外写入单文件 .cff）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export finished: waveforms of %1 / %2 events written, elapsed %3 ms
Output folder:
%4

· Waveform: one .csv per event (first column Time_ms relative to the trigger point; the rest are the 36 channels in engineering units)
· List: %5</source>
        <translation>导出完成：已写入 %1 / %2 个事件的波形，用时 %3 ms
输出文件夹：
%4

· 波形：每个事件一个 .csv 文件（第一列 Time_ms 为相对触发点的时间，其余为 36 个工程单位通道）
· 列表：%5</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No events to export.
(New files already contain events; for an old file, click &quot;Scan events&quot; first.)</source>
        <translation>没有可导出的事件。
（新文件已包含事件；旧文件请先单击“扫描事件”。）</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuEvents.cpp" line="-6"/>
        <location line="+27"/>
        <source>Please finish a test or load data first</source>
        <translation>请先完成测试或加载数据</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No waveform data</source>
        <translation>无波形数据</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This session has no associated HDF5 source file (recording was not started and no data file was loaded).
Cannot read the raw waveform; export aborted.</source>
        <translation>此会话没有关联的 HDF5 源文件（未开始录制，也未加载数据文件）。
无法读取原始波形，导出已中止。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This session has no associated HDF5 source file (recording was not started and no data file was loaded), so waveforms cannot be read.</source>
        <translation>此会话没有关联的 HDF5 源文件（未开始录制，也未加载数据文件），因此无法读取波形。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Source HDF5 file does not exist:
%1

COMTRADE export reads raw waveforms and RMS by path; every event fails once the source file is deleted or moved.
(Restore it from the Recycle Bin, or reload the data file and export again.)</source>
        <translation>源 HDF5 文件不存在：
%1

COMTRADE 导出按路径读取原始波形和有效值；源文件一旦被删除或移动，所有事件都会失败。
（请从回收站还原，或重新加载数据文件后再次导出。）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source HDF5 file does not exist:
%1

Export reads raw waveforms and RMS by path. Every event fails once the source file is deleted or moved.
Restore the file and retry (or reload the data).</source>
        <translation>源 HDF5 文件不存在：
%1

导出按路径读取原始波形和有效值。源文件一旦被删除或移动，所有事件都会失败。
请还原该文件后重试（或重新加载数据）。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export COMTRADE</source>
        <translation>导出 COMTRADE</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export MATLAB</source>
        <translation>导出 MATLAB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export HDF5</source>
        <translation>导出 HDF5</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvuEvents.cpp" line="-95"/>
        <source>Showing %1 of %2 events</source>
        <translation>显示 %2 个事件中的 %1 个</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Event capture is disabled. Enable it in the &quot;Events&quot; option first.</source>
        <translation>事件捕获已禁用。请先在“事件”选项中启用。</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../work/main/ui/test/vodevu/VodEvuReports.cpp" line="+188"/>
        <location line="+22"/>
        <source>Notice</source>
        <translation>通知</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvuImport.cpp" line="-263"/>
        <source>Import data file</source>
        <translation>导入数据文件</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+11"/>
        <location line="+46"/>
        <location line="+42"/>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Store thread not initialized</source>
        <translation>存储线程未初始化</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot load</source>
        <translation>无法加载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data acquisition is in progress. Please stop the running acquisition before loading a file.</source>
        <translation>正在采集数据。请先停止正在进行的采集，再加载文件。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Importing H5 file...</source>
        <translation>正在导入 H5 文件...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Import timed out. The file may be unreadable or corrupted.</source>
        <translation>导入超时。该文件可能无法读取或已损坏。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Rebuilding pyramid from raw L0 (H5 cache invalid)...</source>
        <translation>正在从原始 L0 数据重建金字塔（H5 缓存无效）...</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+8"/>
        <source>Import error</source>
        <translation>导入错误</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Invalid pyramid data</source>
        <translation>金字塔数据无效</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pyramid has no data</source>
        <translation>金字塔中没有数据</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+14"/>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+14"/>
        <source>Repair cache</source>
        <translation>修复缓存</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>The H5 pyramid cache is invalid. Save the rebuilt cache to speed up future imports?</source>
        <translation>H5 金字塔缓存无效。是否保存重建的缓存以加快以后的导入？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import finished</source>
        <translation>导入完成</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Failed to repair cache to original file: %1

Save a copy with cache to a new file?</source>
        <translation>无法将缓存修复到原文件：%1

是否将带缓存的副本保存为新文件？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save repaired cache</source>
        <translation>保存修复后的缓存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H5 files (*.h5);;All files (*.*)</source>
        <translation>H5 文件 (*.h5);;所有文件 (*.*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to copy original file to: %1</source>
        <translation>无法将原文件复制到：%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <location line="+7"/>
        <location line="+13"/>
        <location line="+2"/>
        <source>Save data as</source>
        <translation>数据另存为</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Source H5 file not found.</source>
        <translation>未找到源 H5 文件。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saving data, please wait...</source>
        <translation>正在保存数据，请稍候...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> saved successfully!</source>
        <translation> 保存成功！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save failed, file may be in use.</source>
        <translation>保存失败，文件可能正在使用中。</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+30"/>
        <source>Load data</source>
        <translation>加载数据</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>%1 was not loaded: %2</source>
        <translation>%1 未加载：%2</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvuReports.cpp" line="-22"/>
        <location line="+22"/>
        <source>Please finish a test before generating a report</source>
        <translation>请先完成测试再生成报告</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Occurrence time</source>
        <translation>发生时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuous injection start time</source>
        <translation>持续注入开始时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End time of continuous injection</source>
        <translation>持续注入结束时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drop depth U1</source>
        <translation>跌落深度 U1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reactive current injection Iq1</source>
        <translation>无功电流注入 Iq1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dynamic response time</source>
        <translation>动态响应时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep connected?</source>
        <translation>是否保持并网？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reactive current effective output?</source>
        <translation>无功电流是否有效输出？</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>VodEvu Report</source>
        <translation>VodEvu 报告</translation>
    </message>
</context>
<context>
    <name>VodEvuCaptureDialog</name>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvuCaptureDialog.cpp" line="+32"/>
        <source>Capture - select channels</source>
        <translation>截取 - 选择通道</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Waveform (raw)</source>
        <translation>波形（原始）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>RMS (U/I)</source>
        <translation>有效值 (U/I)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Active power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reactive current</source>
        <translation>无功电流</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L1  Overview envelope (1280/100 Hz) - fast (default)</source>
        <translation>L1  概览包络 (1280/100 Hz) - 快速（默认）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L0  Full resolution (12800 Hz, read from HDF5)</source>
        <translation>L0  全分辨率 (12800 Hz，从 HDF5 读取)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source HDF5 file unavailable - record with storage on or import an H5 file.</source>
        <translation>源 HDF5 文件不可用 - 请在启用存储的情况下录制，或导入 H5 文件。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+116"/>
        <source>Reading full-resolution data from HDF5...</source>
        <translation>正在从 HDF5 读取全分辨率数据...</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Per channel: ~ %1 MB | Selected %2 channels: ~ %3 MB</source>
        <translation>每通道：约 %1 MB | 已选 %2 个通道：约 %3 MB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
L0 full-resolution read from HDF5: about %1 s.</source>
        <translation>
从 HDF5 读取 L0 全分辨率数据：约 %1 s。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Warning: large memory/time - consider fewer channels or L1.</source>
        <translation>
警告：内存占用大/耗时长 - 建议减少通道数或使用 L1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
L1 overview: instant.</source>
        <translation>
L1 概览：即时。</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Reading %1 / %2 (%3) ...</source>
        <translation>正在读取 %1 / %2 (%3) ...</translation>
    </message>
</context>
<context>
    <name>VodEvuCaptureOptionsDialog</name>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvuCaptureOptionsDialog.cpp" line="+38"/>
        <source>Event capture options</source>
        <translation>事件捕获选项</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable event capture</source>
        <translation>启用事件捕获</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage sag</source>
        <translation>电压暂降</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage swell</source>
        <translation>电压暂升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage interruption</source>
        <translation>电压中断</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overcurrent</source>
        <translation>过电流</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage transient</source>
        <translation>电压暂态</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Min duration (ms)</source>
        <translation>最短持续时间 (ms)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Window definition</source>
        <translation>窗口定义</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Threshold (sag/swell %)</source>
        <translation>阈值（暂降/暂升 %）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deviation band (RMS, % of baseline)</source>
        <translation>偏差带（有效值，基线的 %）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deviation band (%)</source>
        <translation>偏差带 (%)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Note: %Un/%In are relative to the measured per-channel baseline (median), not the nominal value</source>
        <translation>注意：%Un/%In 是相对于各通道实测基线（中位数），而非额定值</translation>
    </message>
</context>
<context>
    <name>VodEvuCaptureWindow</name>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvuCaptureWindow.cpp" line="+27"/>
        <source>L1 envelope 1280/100Hz (detail down-sampled)</source>
        <translation>L1 包络 1280/100Hz（细节已降采样）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L0 full resolution 12800Hz</source>
        <translation>L0 全分辨率 12800Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range capture  %1   [%2]</source>
        <translation>范围截取  %1   [%2]</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>Phasor diagram</source>
        <translation>相量图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This capture window has no sinusoidal channels (U / I) to draw a phasor diagram.</source>
        <translation>此截取窗口中没有可绘制相量图的正弦通道 (U / I)。</translation>
    </message>
</context>
<context>
    <name>VodEvuCsvTable</name>
    <message>
        <location filename="../../work/main/ui/test/vodevu/session/VodEvuCsvTable.cpp" line="+25"/>
        <source>cannot open the file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>no data rows</source>
        <translation>没有数据行</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1: longer than %2 bytes</source>
        <translation>第 %1 行：长度超过 %2 字节</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: expected 13 fields</source>
        <translation>第 %1 行：应为 13 个字段</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>line %1: time out of range</source>
        <translation>第 %1 行：时间超出范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no data rows (%1)</source>
        <translation>没有数据行 (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 line(s) skipped, the first at line %2: expected 13 fields.</source>
        <translation>已跳过 %1 行，第一处在第 %2 行：应为 13 个字段。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 line(s) skipped, the first at line %2: time out of range (not a number, infinite or too large).</source>
        <translation>已跳过 %1 行，第一处在第 %2 行：时间超出范围（非数字、无穷大或过大）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 line(s) skipped, the first at line %2: longer than %3 bytes.</source>
        <translation>已跳过 %1 行，第一处在第 %2 行：长度超过 %3 字节。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 line(s) skipped, the first at line %2: time before the line before.</source>
        <translation>已跳过 %1 行，第一处在第 %2 行：时间早于上一行。</translation>
    </message>
</context>
<context>
    <name>VodEvuTcpWorker</name>
    <message>
        <location filename="../../work/main/stream/VodEvuTcpWorker.cpp" line="+129"/>
        <source> (%1 similar alerts suppressed)</source>
        <translation> （已抑制 %1 条类似告警）</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>pp discontinuity: %1 -&gt; %2 (expected %3)</source>
        <translation>pp 不连续：%1 -&gt; %2（应为 %3）</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ll/pp out of sync: ll=%1 pp=%2 (expected %3)</source>
        <translation>ll/pp 不同步：ll=%1 pp=%2（应为 %3）</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Frame loss detected: ll %1 -&gt; %2, %3 frame(s) lost (~%4 samples, frame interval %5 ms)</source>
        <translation>检测到丢帧：ll %1 -&gt; %2，丢失 %3 帧（约 %4 个采样点，帧间隔 %5 ms）</translation>
    </message>
</context>
<context>
    <name>VodEvudrop</name>
    <message>
        <location filename="../../work/main/ui/test/vodevu/VodEvudrop.cpp" line="+65"/>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
</context>
<context>
    <name>WaveCsvFileReader</name>
    <message>
        <location filename="../../work/main/analysis/WaveCsvFileReader.cpp" line="+16"/>
        <source>Cannot open %1.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The header line is empty.</source>
        <translation>表头行为空。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The last two rows have the time stamps %1 s and %2 s: no sampling rate follows from them.</source>
        <translation>最后两行的时间戳为 %1 s 和 %2 s：无法由此得出采样率。</translation>
    </message>
</context>
<context>
    <name>WavePlotWidget</name>
    <message>
        <location filename="../../work/main/analysis/WaveLabelPainter.cpp" line="+25"/>
        <source>Normalized /%1%2</source>
        <translation>归一化 /%1%2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Baseline
%1%2</source>
        <translation>基线
%1%2</translation>
    </message>
    <message>
        <location filename="../../work/main/analysis/WaveOverviewPainter.cpp" line="+34"/>
        <source>Overview: no data</source>
        <translation>概览：无数据</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Overview: %1</source>
        <translation>概览：%1</translation>
    </message>
    <message>
        <location filename="../../work/main/analysis/WavePlotWidget.cpp" line="+363"/>
        <source>Copied the %1 image to the clipboard</source>
        <translation>已将%1图片复制到剪贴板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White background</source>
        <translation>白色背景</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black background</source>
        <translation>黑色背景</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Exporting CSV...</source>
        <translation>正在导出 CSV...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exporting CSV %1/%2  ·  %3 / %4 rows</source>
        <translation>正在导出 CSV %1/%2  ·  %3 / %4 行</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Export image (white background)</source>
        <translation>导出图片（白色背景）</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <location line="+2"/>
        <source>Export image</source>
        <translation>导出图片</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>PNG (*.png);;BMP (*.bmp);;JPG (*.jpg)</source>
        <translation>PNG (*.png);;BMP (*.bmp);;JPG (*.jpg)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Image saved:
%1</source>
        <translation>图片已保存：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+38"/>
        <source>Save failed!</source>
        <translation>保存失败！</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+8"/>
        <location line="+19"/>
        <location line="+2"/>
        <location line="+3"/>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Large data set: %1 rows x %2 channels (about %3 MB).</source>
        <translation>数据量大：%1 行 x %2 个通道（约 %3 MB）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Split into multiple files of at most %1 rows each?</source>
        <translation>是否拆分为多个文件，每个文件最多 %1 行？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Split (%1 rows/file)</source>
        <translation>拆分（%1 行/文件）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single file</source>
        <translation>单个文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CSV saved:
%1</source>
        <translation>CSV 已保存：
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV saved: %1 files
%2 ...</source>
        <translation>CSV 已保存：%1 个文件
%2 ...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to parse the COMTRADE cfg!</source>
        <translation>解析 COMTRADE cfg 失败！</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The data file %1 does not exist.</source>
        <translation>数据文件 %1 不存在。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to parse the COMTRADE dat! Format: </source>
        <translation>解析 COMTRADE dat 失败！格式： </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>COMTRADE loaded: %1 channels, %2s, format: %3</source>
        <translation>COMTRADE 已加载：%1 个通道，%2s，格式：%3</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>CSV file refused: %1</source>
        <translation>CSV 文件被拒绝：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CSV loaded: %1 channels, %2 samples</source>
        <translation>CSV 已加载：%1 个通道，%2 个采样点</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No data to export!</source>
        <translation>没有可导出的数据！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot write the CFG file!</source>
        <translation>无法写入 CFG 文件！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot write the DAT file!</source>
        <translation>无法写入 DAT 文件！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>COMTRADE exported: %1 channels, %2 samples</source>
        <translation>COMTRADE 已导出：%1 个通道，%2 个采样点</translation>
    </message>
    <message>
        <location filename="../../work/main/analysis/WaveContextMenu.cpp" line="+20"/>
        <source>Grouped layout</source>
        <translation>分组布局</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Y-axis mode within the group - %1</source>
        <translation>组内 Y 轴模式 - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared Y axis (one common axis)</source>
        <translation>共享 Y 轴（一个公共坐标轴）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Independent Y axes (own axis each, evenly spaced)</source>
        <translation>独立 Y 轴（各自坐标轴，均匀分布）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add cursor (A)</source>
        <translation>添加光标 (A)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add horizontal cursor (H)</source>
        <translation>添加水平光标 (H)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear all cursors (C)</source>
        <translation>清除所有光标 (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete this cursor (C%1)</source>
        <translation>删除此光标 (C%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete this horizontal cursor (H%1)</source>
        <translation>删除此水平光标 (H%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto range (all) (Shift+R)</source>
        <translation>自动量程（全部）(Shift+R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset vertical offsets (O)</source>
        <translation>复位垂直偏移 (O)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export image... (Ctrl+S)</source>
        <translation>导出图片... (Ctrl+S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export image (white background)...</source>
        <translation>导出图片（白色背景）...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy image to clipboard (Ctrl+C)</source>
        <translation>复制图片到剪贴板 (Ctrl+C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export CSV... (Ctrl+E)</source>
        <translation>导出 CSV... (Ctrl+E)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FFT analysis (Spectrum)</source>
        <translation>FFT 分析（频谱）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Phasor diagram (P)</source>
        <translation>相量图 (P)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset time view (Home)</source>
        <translation>复位时间视图 (Home)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Normalize to extrema</source>
        <translation>按极值归一化</translation>
    </message>
    <message>
        <location filename="../../work/main/analysis/WaveCursors.cpp" line="+159"/>
        <source>Clipped to %1~%2s</source>
        <translation>已限制在 %1~%2s</translation>
    </message>
    <message>
        <location filename="../../work/main/analysis/WaveFramePainter.cpp" line="+94"/>
        <source>Double-click left button</source>
        <translation>双击左键</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Add vertical cursor</source>
        <translation>添加垂直光标</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Double-click middle button</source>
        <translation>双击中键</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Add horizontal cursor</source>
        <translation>添加水平光标</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Right button</source>
        <translation>右键</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Context menu</source>
        <translation>上下文菜单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag with left button</source>
        <translation>按住左键拖动</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pan / move curves</source>
        <translation>平移 / 移动曲线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Horizontal zoom</source>
        <translation>水平缩放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double-click a left label</source>
        <translation>双击左侧标签</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fine-tune label position</source>
        <translation>微调标签位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A key</source>
        <translation>A 键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H key</source>
        <translation>H 键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up/Down keys</source>
        <translation>上/下方向键</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Vertical zoom of the selected curve</source>
        <translation>所选曲线的垂直缩放</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+wheel</source>
        <translation>Ctrl+滚轮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>复制图片到剪贴板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esc key</source>
        <translation>Esc 键</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leave label fine-tuning</source>
        <translation>退出标签微调</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Channels:%1  Cursors:%2  Time:%3~%4s</source>
        <translation>通道：%1  光标：%2  时间：%3~%4s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Station:%1</source>
        <translation>  站点：%1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Press Esc to cancel</source>
        <translation>按 Esc 取消</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Curve operation tips</source>
        <translation>曲线操作提示</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Auto-closes in 5 s · click anywhere to close now</source>
        <translation>5 秒后自动关闭 · 单击任意位置立即关闭</translation>
    </message>
    <message>
        <location filename="../../work/main/analysis/WaveKeyHandler.cpp" line="+87"/>
        <source>Right-click the plot: FFT analysis (Spectrum)</source>
        <translation>右键单击图形：FFT 分析（频谱）</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No math operations in this viewer: right-click the plot for its analyses</source>
        <translation>此查看器没有数学运算：请右键单击图形使用其分析功能</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right-click the plot: Phasor diagram</source>
        <translation>右键单击图形：相量图</translation>
    </message>
    <message>
        <location filename="../../work/main/analysis/WaveMouseHandler.cpp" line="+278"/>
        <source>%1: grabbing a label (drag to fine-tune, click or press Esc to exit)</source>
        <translation>%1：正在抓取标签（拖动以微调，单击或按 Esc 退出）</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Select a curve first, then use Ctrl+wheel to zoom it vertically</source>
        <translation>请先选择一条曲线，然后使用 Ctrl+滚轮进行垂直缩放</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 vertical zoom x%2</source>
        <translation>%1 垂直缩放 x%2</translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <location filename="../../work/main/app/devtools/WidgetGallery.cpp" line="+88"/>
        <source>Widget Gallery Qt %1</source>
        <translation>控件库 Qt %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test Cmd</source>
        <translation>测试命令</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Disable widgets</source>
        <translation>禁用控件(&amp;D)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Buttons</source>
        <translation>按钮</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Default Push Button</source>
        <translation>默认按钮</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Toggle Push Button</source>
        <translation>切换按钮</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flat Push Button</source>
        <translation>扁平按钮</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tool Button</source>
        <translation>工具按钮</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menu Button</source>
        <translation>菜单按钮</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checkable Option</source>
        <translation>可勾选选项</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Option 1</source>
        <translation>选项 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Option 2</source>
        <translation>选项 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Option 3</source>
        <translation>选项 3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary</source>
        <translation>主要</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Danger</source>
        <translation>危险</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio button 1</source>
        <translation>单选按钮 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Radio button 2</source>
        <translation>单选按钮 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio button 3</source>
        <translation>单选按钮 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tri-state check box</source>
        <translation>三态复选框</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>MORVANE</source>
        <translation>MORVANE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document has been modified
Save changes?</source>
        <translation>文档已修改
是否保存更改？</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Message box - information</source>
        <translation>消息框 - 信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message box - question</source>
        <translation>消息框 - 询问</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message box - warning</source>
        <translation>消息框 - 警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message box - error</source>
        <translation>消息框 - 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message box - about</source>
        <translation>消息框 - 关于</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version: 1.0.8
Commit: local build
Date: %1</source>
        <translation>版本：1.0.8
提交：本地构建
日期：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message box - all buttons</source>
        <translation>消息框 - 全部按钮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message box - custom buttons</source>
        <translation>消息框 - 自定义按钮</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Message box - notice</source>
        <translation>消息框 - 通知</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saved successfully</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Simple Input Widgets</source>
        <translation>简单输入控件</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>images(*.png *jpeg *bmp);;video files(*.avi *.mp4 *.wmv);;All files(*.*)</source>
        <translation>图片(*.png *jpeg *bmp);;视频文件(*.avi *.mp4 *.wmv);;所有文件(*.*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Tree View</source>
        <translation>树视图(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;able</source>
        <translation>表格(&amp;A)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;List</source>
        <translation>列表(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Icon Mode List</source>
        <translation>图标模式列表(&amp;I)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Text Edit</source>
        <translation>文本编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plain Text Edit</source>
        <translation>纯文本编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Browser</source>
        <translation>文本浏览器</translation>
    </message>
</context>
<context>
    <name>WizardPageEquipment</name>
    <message>
        <location filename="../../work/main/app/WizardPageEquipment.cpp" line="+22"/>
        <source>Select type</source>
        <translation>选择类型</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Power test</source>
        <translation>功率测试</translation>
    </message>
</context>
<context>
    <name>WizardPageEquipmentConnect</name>
    <message>
        <location filename="../../work/main/app/WizardPageEquipmentConnect.cpp" line="+23"/>
        <source>Connect devices</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tcp/IP</source>
        <translation>Tcp/IP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local ip</source>
        <translation>本机 IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local ip :  </source>
        <translation>本机 IP：  </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Devices on the same network segment as this machine are listed below and can be connected.</source>
        <translation>以下列出与本机处于同一网段的设备，可进行连接。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMM</source>
        <translation>通信</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment IP</source>
        <translation>设备 IP</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>MORVANE</source>
        <translation>MORVANE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please input Alias</source>
        <translation>请输入别名</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please input IP</source>
        <translation>请输入 IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP cannot be repeated.</source>
        <translation>IP 不能重复。</translation>
    </message>
</context>
<context>
    <name>WizardPageTest</name>
    <message>
        <location filename="../../work/main/app/WizardPageTest.cpp" line="+18"/>
        <source>Select Type</source>
        <translation>选择类型</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Testing of new energy industry standards</source>
        <translation>新能源行业标准测试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampling</source>
        <translation>采样</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VRT</source>
        <translation>VRT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D512O-Vedo</source>
        <translation>D512O-Vedo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor Test / Power Analyzer</source>
        <translation>电机测试 / 功率分析仪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor Test</source>
        <translation>电机测试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T537H IEC Test</source>
        <translation>T537H IEC 测试</translation>
    </message>
</context>
<context>
    <name>WizardPageTestParam</name>
    <message>
        <location filename="../../work/main/app/WizardPageTestParam.cpp" line="+21"/>
        <source>LVRT</source>
        <translation>LVRT</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HVRT</source>
        <translation>HVRT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RecWave</source>
        <translation>录波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rlocked</source>
        <translation>堵转</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VolStore</source>
        <translation>电压存储</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DatRecord</source>
        <translation>数据记录</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TRANsient</source>
        <translation>暂态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FastExtraction</source>
        <translation>快速提取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D512O-Vedo</source>
        <translation>D512O-Vedo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEC test</source>
        <translation>IEC 测试</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Configure test parameters</source>
        <translation>配置测试参数</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Test type</source>
        <translation>测试类型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1: Please select the type of test you need to perform.</source>
        <translation>1：请选择需要执行的测试类型。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP_addr</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2: Please select the device you used for testing</source>
        <translation>2：请选择用于测试的设备</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Devices on the same network segment as this machine are listed below and can be connected.</source>
        <translation>以下列出与本机处于同一网段的设备，可进行连接。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device search</source>
        <translation>设备搜索</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local ip :  </source>
        <translation>本机 IP：  </translation>
    </message>
</context>
<context>
    <name>WizardUiEquipment</name>
    <message>
        <location filename="../../work/main/app/WizardUiEquipment.cpp" line="+11"/>
        <source>Equip-Wizard Page</source>
        <translation>设备向导页</translation>
    </message>
</context>
<context>
    <name>WizardUiTest</name>
    <message>
        <location filename="../../work/main/app/WizardUiTest.cpp" line="+11"/>
        <source>Test-Wizard Page</source>
        <translation>测试向导页</translation>
    </message>
</context>
<context>
    <name>XlsxWriter</name>
    <message>
        <location filename="../../work/main/libs/xlsx/XlsxWriter.cpp" line="+164"/>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
</context>
<context>
    <name>Z512Session</name>
    <message>
        <location filename="../../work/main/ui/test/fast/session/Z512Session.cpp" line="+258"/>
        <source>%1 (%2 rows lost)</source>
        <translation>%1（丢失 %2 行）</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>a run is recording</source>
        <translation>正在进行记录</translation>
    </message>
</context>
<context>
    <name>ZeviR512</name>
    <message>
        <location filename="../../work/main/ui/test/fast/ZeviR512.cpp" line="+92"/>
        <source>No channel settings saved yet: default channels</source>
        <translation>尚未保存通道设置：使用默认通道</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Channel settings damaged: default channels</source>
        <translation>通道设置已损坏：使用默认通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../work/main/ui/test/fast/ZeviR512Acquisition.cpp" line="+55"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The channel settings file %1 cannot be read; the default channels are used.</source>
        <translation>无法读取通道设置文件 %1；将使用默认通道。</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fast/ZeviR512Acquisition.cpp" line="-16"/>
        <location filename="../../work/main/ui/test/fast/ZeviR512Store.cpp" line="+42"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connection timed out or server not started!</source>
        <translation>连接超时或服务器未启动！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to read the instrument channel parameters!</source>
        <translation>读取仪器通道参数失败！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sample file cannot be prepared (%1); this run is recorded into ./vuviV512.csv.</source>
        <translation>无法准备采样文件 (%1)；本次运行将记录到 ./vuviV512.csv。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to open Record file!</source>
        <translation>打开记录文件失败！</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fast/ZeviR512Export.cpp" line="+17"/>
        <location line="+49"/>
        <location line="+5"/>
        <location line="+4"/>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+45"/>
        <source>Real-time Curve</source>
        <translation>实时曲线</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Save Real-time Curve</source>
        <translation>保存实时曲线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampling</source>
        <translation>Sampling</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Valid Values</source>
        <translation>有效值数据</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Save Valid Values</source>
        <translation>保存有效值数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rmsValues</source>
        <translation>rmsValues</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>File Split</source>
        <translation>文件拆分</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File Size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>500,000</source>
        <translation>500,000</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1,000,000</source>
        <translation>1,000,000</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+5"/>
        <source>Export : </source>
        <translation>导出： </translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source> faild</source>
        <translation> 失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export succeeded!</source>
        <translation>导出成功！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fast/ZeviR512Store.cpp" line="+0"/>
        <source>The sample file cannot be opened: %1
%2</source>
        <translation>无法打开采样文件：%1
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+20"/>
        <source>Loading data...</source>
        <translation>正在加载数据...</translation>
    </message>
</context>
<context>
    <name>ads::CDockAreaTitleBar</name>
    <message>
        <location filename="../../work/main/libs/docking/DockAreaTitleBar.cpp" line="+90"/>
        <source>List All Tabs</source>
        <translation>列出所有标签页</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Pin To Side Bar</source>
        <translation>固定到侧边栏</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close Group</source>
        <translation>关闭组</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Dock</source>
        <translation>停靠</translation>
    </message>
</context>
<context>
    <name>ads::CDockWidgetTab</name>
    <message>
        <location filename="../../work/main/libs/docking/DockWidgetTab.cpp" line="+42"/>
        <source>Close Tab</source>
        <translation>关闭标签页</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close Others</source>
        <translation>关闭其他</translation>
    </message>
</context>
<context>
    <name>defParaTree</name>
    <message>
        <location filename="../../work/main/views/acquisition/defParaTree.cpp" line="+34"/>
        <source>Drag the selected parameter to main interface</source>
        <translation>将所选参数拖到主界面</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Parameter list quick setup</source>
        <translation>参数列表快速设置</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Notice:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.Add parameter: Drag the selected parameter to the corresponding position in the main interface parameter list.</source>
        <translation>1. 添加参数：将所选参数拖到主界面参数列表中的相应位置。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2.This is the SCPI master table, please make sure to select the parameters supported by the current instrument.</source>
        <translation>2. 这是 SCPI 总表，请确保选择当前仪器支持的参数。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3.The main interface list allows manual editing (right-click), and SCPI commands must strictly follow the protocol.</source>
        <translation>3. 主界面列表允许手动编辑（右键），SCPI 命令必须严格遵循协议。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4.Any changes to this table are invalid to ensure the correct parameters for the SCPI commands.</source>
        <translation>4. 为确保 SCPI 命令参数正确，对此表的任何修改均无效。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Parameter options</source>
        <translation>参数选项</translation>
    </message>
</context>
<context>
    <name>equipM</name>
    <message>
        <location filename="../../work/main/views/equipM.cpp" line="+43"/>
        <location line="+1"/>
        <source>Aggregation view</source>
        <translation>汇聚视图</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check the data source parameters into the table</source>
        <translation>将勾选的数据源参数加入表格</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+70"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Connectivity has been enhanced, please reconnect!</source>
        <translation>连接已增强，请重新连接！</translation>
    </message>
</context>
<context>
    <name>equipMsel</name>
    <message>
        <location filename="../../work/main/views/configuration/equipMsel.cpp" line="+78"/>
        <location line="+8"/>
        <source>Configuration view</source>
        <translation>配置视图</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop Rec</source>
        <translation>停止记录</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Font: </source>
        <translation>字体： </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Auto Scaling</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+130"/>
        <source>Hide table</source>
        <translation>隐藏表格</translation>
    </message>
    <message>
        <location line="-126"/>
        <location line="+1"/>
        <source>Hidden checkbox</source>
        <translation>隐藏复选框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Drag</source>
        <translation>隐藏拖放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide Drag Parameter Information</source>
        <translation>隐藏拖放参数信息</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/main/views/configuration/equipMselTemplates.cpp" line="+39"/>
        <source>Open Template</source>
        <translation>打开模板</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../work/main/views/configuration/equipMselTemplates.cpp" line="-17"/>
        <source>Save Template</source>
        <translation>保存模板</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Check or drag and drop </source>
        <translation>勾选或拖放 </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Script Description</source>
        <translation>脚本说明</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1.Support JScript Math Library</source>
        <translation>1. 支持 JScript Math 库</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.he variable names: Js.Parameter name</source>
        <translation>2. 变量名：Js.参数名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3.&apos;+&apos; in JScript is both an addition operator and a string concatenation operator, </source>
        <translation>3. JScript 中的“+”既是加法运算符，也是字符串连接运算符， </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   it is recommended to use:Number(Js.xxx)</source>
        <translation>   建议使用：Number(Js.xxx)</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Recover table</source>
        <translation>恢复表格</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../../work/main/views/configuration/equipMselTemplates.cpp" line="+9"/>
        <location line="+20"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to exit the current test?</source>
        <translation>确定要退出当前测试吗？</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <location filename="../../work/main/views/configuration/equipMselPoll.cpp" line="+50"/>
        <location filename="../../work/main/views/configuration/equipMselTable.cpp" line="+170"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../../work/main/views/configuration/equipMselScripts.cpp" line="+40"/>
        <source>Add script parameters</source>
        <translation>添加脚本参数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete parameter</source>
        <translation>删除参数</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>script:</source>
        <translation>脚本：</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../work/main/views/configuration/equipMselTemplates.cpp" line="+18"/>
        <source>Script-parameters</source>
        <translation>脚本参数</translation>
    </message>
    <message>
        <location filename="../../work/main/views/configuration/equipMselTable.cpp" line="-143"/>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Precision:</source>
        <translation>精度：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script:</source>
        <translation>脚本：</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Parameter options</source>
        <translation>参数选项</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Connectivity has been enhanced, please reconnect!</source>
        <translation>连接已增强，请重新连接！</translation>
    </message>
    <message>
        <location filename="../../work/main/views/configuration/equipMselTemplates.cpp" line="-37"/>
        <source>Saved successfully! Note: The device must be consistent with the current one when loading!</source>
        <translation>保存成功！注意：加载时设备必须与当前设备一致！</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The devices in the template are inconsistent with the current ones. Are you sure to import?</source>
        <translation>模板中的设备与当前设备不一致，确定要导入吗？</translation>
    </message>
</context>
<context>
    <name>fftTest</name>
    <message>
        <location filename="../../work/main/ui/test/fft/fftTest.cpp" line="+53"/>
        <source>Type(Base)</source>
        <translation>类型（基波）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Δ</source>
        <translation>Δ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time(ms)</source>
        <translation>时间 (ms)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Timing:</source>
        <translation>定时：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export out curve</source>
        <translation>导出曲线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../work/main/ui/test/fft/fftTestFiles.cpp" line="+158"/>
        <location line="+49"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Double-click to select color</source>
        <translation>双击选择颜色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base</source>
        <translation>基波</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>REF Frequency(Hz)</source>
        <translation>参考频率 (Hz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select channel:</source>
        <translation>选择通道：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate sele_range</source>
        <translation>计算选定范围</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recalculate within the selected range</source>
        <translation>在选定范围内重新计算</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fft/fftTestAnalysis.cpp" line="+51"/>
        <location line="+9"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Please do the fftTest-test and try again</source>
        <translation>请先进行 fftTest 测试后重试</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please confirm that the reference frequency is a valid number.</source>
        <translation>请确认参考频率为有效数字。</translation>
    </message>
    <message>
        <location line="+32"/>
        <location filename="../../work/main/ui/test/fft/fftTestFiles.cpp" line="-128"/>
        <location line="+83"/>
        <location line="+51"/>
        <source>Data processing...</source>
        <translation>数据处理中...</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Fundamental: %1 V  %2 Hz</source>
        <translation>基波：%1 V  %2 Hz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Frequency (Hz)</source>
        <translation>频率 (Hz)</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fft/fftTestFiles.cpp" line="-137"/>
        <location line="+56"/>
        <location line="+2"/>
        <source>Export Csv</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+58"/>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+39"/>
        <source> Export succeeded!</source>
        <translation> 导出成功！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open fftTest file</source>
        <translation>打开 fftTest 文件</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 无法导入：%2</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location filename="../../work/main/ui/test/fft/fftTestReport.cpp" line="+30"/>
        <source>fftTest Report</source>
        <translation>fftTest 报告</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
</context>
<context>
    <name>frmInputBox</name>
    <message>
        <location filename="../../work/main/toolkit/widgets/frmInputBox.ui" line="+14"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>请输入:</source>
        <translation>请输入：</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>确定(&amp;O)</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>取消(&amp;C)</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>frmset</name>
    <message>
        <location filename="../../work/main/settings/frmset.ui" line="+14"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>量程范围</source>
        <translation>量程范围</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Unit of </source>
        <translation>单位 </translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+997"/>
        <location line="+114"/>
        <location line="+111"/>
        <location line="+111"/>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="-1323"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>VMEan</source>
        <translation>VMEan</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>crest factor</source>
        <translation>峰值因数</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CF3</source>
        <translation>CF3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CF6</source>
        <translation>CF6</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+116"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+169"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>U External sensor</source>
        <translation>U 外部传感器</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>I External sensor</source>
        <translation>I 外部传感器</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>接线滤波</source>
        <translation>接线滤波</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>WIRing</source>
        <translation>接线</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Rate</source>
        <translation>更新率</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>SYNC</source>
        <translation>同步源</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Math</source>
        <translation>运算</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Max hold</source>
        <translation>最大保持</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+109"/>
        <location line="+114"/>
        <location line="+564"/>
        <location line="+116"/>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="-887"/>
        <location line="+108"/>
        <location line="+115"/>
        <location line="+564"/>
        <location line="+116"/>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <location line="-875"/>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>FILTer:Freq</source>
        <translation>频率滤波器</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>FILTer:Line</source>
        <translation>线路滤波器</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>变比设定</source>
        <translation>变比设定</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>SCALing:STATe</source>
        <translation>变比状态</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Line1</source>
        <translation>线路 1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line2</source>
        <translation>线路 2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>line3</source>
        <translation>线路 3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>VT:</source>
        <translation>VT:</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+114"/>
        <location line="+111"/>
        <location line="+111"/>
        <source>One</source>
        <translation>单个</translation>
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
        <translation>1.000</translation>
    </message>
    <message>
        <location line="-314"/>
        <source>CT:</source>
        <translation>CT:</translation>
    </message>
    <message>
        <location line="+114"/>
        <location filename="../../work/main/settings/frmset.cpp" line="+192"/>
        <source>SFACtor</source>
        <translation>系数</translation>
    </message>
    <message>
        <location line="+111"/>
        <location filename="../../work/main/settings/frmset.cpp" line="+1"/>
        <source>EXT</source>
        <translation>外接</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>平均算法</source>
        <translation>平均算法</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>AVERAGING</source>
        <translation>平均</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>STATE</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>COUNT</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>HARMonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>DISPlay?</source>
        <translation>显示？</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>PLLSource</source>
        <translation>PLL 源</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Thd </source>
        <translation>THD </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>积分记录</source>
        <translation>积分记录</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>INTEGrate</source>
        <translation>积分</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+167"/>
        <source>START</source>
        <translation>启动</translation>
    </message>
    <message>
        <location line="-151"/>
        <location line="+167"/>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="-151"/>
        <source>RESET</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>TIMer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+29"/>
        <location line="+116"/>
        <location line="+29"/>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>STORE</source>
        <translation>存储</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>INTerval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <location filename="../../work/main/settings/frmset.cpp" line="-121"/>
        <source>RANGe</source>
        <translation>量程</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCALing</source>
        <translation>变比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIRing/FILTer</source>
        <translation>接线/滤波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEASure</source>
        <translation>测量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>INTEGrate/STORe</source>
        <translation>积分/存储</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>INTEGrate TIMer</source>
        <translation>积分计时器</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>STORe INTerval</source>
        <translation>存储间隔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (hours)</source>
        <translation>%1（小时）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (minutes)</source>
        <translation>%1（分钟）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (seconds)</source>
        <translation>%1（秒）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>VT</source>
        <translation>VT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CT</source>
        <translation>CT</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 of element %2</source>
        <translation>元件 %2 的%1</translation>
    </message>
</context>
<context>
    <name>frmsetA</name>
    <message>
        <location filename="../../work/main/settings/frmsetA.ui" line="+14"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>量程范围</source>
        <translation>量程范围</translation>
    </message>
    <message>
        <location line="+103"/>
        <location line="+167"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>I  r a n g e</source>
        <translation>电流量程</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+179"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>U r a n g e</source>
        <translation>电压量程</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>crest factor</source>
        <translation>峰值因数</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CF3</source>
        <translation>CF3</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>CF6</source>
        <translation>CF6</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+19"/>
        <location line="+712"/>
        <location line="+92"/>
        <source>保持</source>
        <translation>保持</translation>
    </message>
    <message>
        <location line="-801"/>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+19"/>
        <source>Max保持</source>
        <translation>最大值保持</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MaxH</source>
        <translation>最大保持</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+1138"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="-1119"/>
        <location line="+911"/>
        <location line="+195"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="-1087"/>
        <source>UNIT:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>TYPE:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1113"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="-1094"/>
        <location line="+1068"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="-1049"/>
        <location line="+1062"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="-1043"/>
        <location line="+828"/>
        <location line="+163"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="-966"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <source>3P4W</source>
        <translation>3P4W</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>WIRing:</source>
        <translation>接线：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>RATE:</source>
        <translation>速率：</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>SYNC</source>
        <translation>同步源</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>PowerTest</source>
        <translation>功率测试</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>变比设定</source>
        <translation>变比设定</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>SCALing:STATe</source>
        <translation>变比状态</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>VT:</source>
        <translation>VT:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CT:</source>
        <translation>CT:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SFACtor</source>
        <translation>系数</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>EXT</source>
        <translation>外接</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <source>1.000</source>
        <translation>1.000</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>滤波设定</source>
        <translation>滤波设定</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>FILTer:Line</source>
        <translation>线路滤波器</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+64"/>
        <source>FREQ(kHz)</source>
        <translation>频率 (kHz)</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>FILTer:Freq</source>
        <translation>频率滤波器</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>平均算法</source>
        <translation>平均算法</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>AVERAGING</source>
        <translation>平均</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>STATE</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>COUNT</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>HARMonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>PLLSource</source>
        <translation>PLL 源</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Thd</source>
        <translation>THD</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>积分记录</source>
        <translation>积分记录</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>INTEGrate</source>
        <translation>积分</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Independent</source>
        <translation>独立</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ACAL</source>
        <translation>ACAL</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Element</source>
        <translation>元件</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>All On</source>
        <translation>全部开启</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All Off</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>QMode</source>
        <translation>QMode</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>WPType</source>
        <translation>WPType</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Detail</source>
        <translation>详细</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E1:RESET</source>
        <translation>E1:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E2:RESET</source>
        <translation>E2:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E3:RESET</source>
        <translation>E3:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E4:RESET</source>
        <translation>E4:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E5:RESET</source>
        <translation>E5:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E6:RESET</source>
        <translation>E6:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+26"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../../work/main/settings/ElementFormControls.cpp" line="-72"/>
        <source>equip</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>frmsetT537</name>
    <message>
        <location filename="../../work/main/settings/frmsetT537.ui" line="+14"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>量程范围</source>
        <translation>量程范围</translation>
    </message>
    <message>
        <location line="+103"/>
        <location line="+167"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>I  r a n g e</source>
        <translation>电流量程</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+179"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>U r a n g e</source>
        <translation>电压量程</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>crest factor</source>
        <translation>峰值因数</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CF3</source>
        <translation>CF3</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>CF6</source>
        <translation>CF6</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+19"/>
        <location line="+782"/>
        <location line="+92"/>
        <source>保持</source>
        <translation>保持</translation>
    </message>
    <message>
        <location line="-871"/>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+19"/>
        <source>Max保持</source>
        <translation>最大值保持</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MaxH</source>
        <translation>最大保持</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+1220"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="-1201"/>
        <location line="+993"/>
        <location line="+195"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="-1169"/>
        <source>UNIT:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>TYPE:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1195"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="-1176"/>
        <location line="+1150"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="-1131"/>
        <location line="+1144"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="-1125"/>
        <location line="+910"/>
        <location line="+163"/>
        <source>1</source>
        <translation>1</translation>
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
        <translation>3P4W</translation>
    </message>
    <message>
        <location line="-164"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>WIRing:</source>
        <translation>接线：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>RATE:</source>
        <translation>速率：</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>SYNC</source>
        <translation>同步源</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>PowerTest</source>
        <translation>功率测试</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+926"/>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <location line="-907"/>
        <location line="+920"/>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <location line="-875"/>
        <source>变比设定</source>
        <translation>变比设定</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>SCALing:STATe</source>
        <translation>变比状态</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>VT:</source>
        <translation>VT:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CT:</source>
        <translation>CT:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SFACtor</source>
        <translation>系数</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>EXT</source>
        <translation>外接</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <source>1.000</source>
        <translation>1.000</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>滤波设定</source>
        <translation>滤波设定</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>FILTer:Line</source>
        <translation>线路滤波器</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+64"/>
        <source>FREQ(kHz)</source>
        <translation>频率 (kHz)</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>FILTer:Freq</source>
        <translation>频率滤波器</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>平均算法</source>
        <translation>平均算法</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>AVERAGING</source>
        <translation>平均</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>STATE</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>COUNT</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>HARMonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>PLLSource</source>
        <translation>PLL 源</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Thd</source>
        <translation>THD</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>积分记录</source>
        <translation>积分记录</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>INTEGrate</source>
        <translation>积分</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Independent</source>
        <translation>独立</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ACAL</source>
        <translation>ACAL</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Element</source>
        <translation>元件</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>All On</source>
        <translation>全部开启</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All Off</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>QMode</source>
        <translation>QMode</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>WPType</source>
        <translation>WPType</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Detail</source>
        <translation>详细</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E1:RESET</source>
        <translation>E1:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E2:RESET</source>
        <translation>E2:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E3:RESET</source>
        <translation>E3:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E4:RESET</source>
        <translation>E4:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E5:RESET</source>
        <translation>E5:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E6:RESET</source>
        <translation>E6:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E7:RESET</source>
        <translation>E7:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E8:RESET</source>
        <translation>E8:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+26"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../../work/main/settings/ElementFormControls.cpp" line="+1"/>
        <source>equip</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>frmsetZ512</name>
    <message>
        <location filename="../../work/main/settings/frmsetZ512.ui" line="+14"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+40"/>
        <location filename="../../work/main/settings/frmsetZ512.cpp" line="+46"/>
        <source>RANGe</source>
        <translation>量程</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Unit of </source>
        <translation>单位 </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1327"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="-1320"/>
        <location line="+1336"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="-1329"/>
        <location line="+1345"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="-1338"/>
        <location line="+1354"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="-1332"/>
        <source>crest factor</source>
        <translation>峰值因数</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>CF3</source>
        <translation>CF3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>CF6</source>
        <translation>CF6</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+147"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+116"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+169"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>External Sensor</source>
        <translation>外部传感器</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../work/main/settings/frmsetZ512.cpp" line="+2"/>
        <source>Input Settings</source>
        <translation>输入设置</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+295"/>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <location line="-272"/>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>WIRing</source>
        <translation>接线</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>SYNC</source>
        <translation>同步源</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FILTer</source>
        <translation>滤波器</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>FILTer:Freq</source>
        <translation>频率滤波器</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+69"/>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+69"/>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>FILTer:Line</source>
        <translation>线路滤波器</translation>
    </message>
    <message>
        <location line="+64"/>
        <location filename="../../work/main/settings/frmsetZ512.cpp" line="-1"/>
        <source>SCALing</source>
        <translation>变比</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>SCALing:STATe</source>
        <translation>变比状态</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>VT:</source>
        <translation>VT:</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+29"/>
        <location line="+29"/>
        <location line="+29"/>
        <source>1.000</source>
        <translation>1.000</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>CT:</source>
        <translation>CT:</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../work/main/settings/frmsetZ512Input.cpp" line="+95"/>
        <source>SFACtor</source>
        <translation>系数</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../work/main/settings/frmsetZ512Input.cpp" line="+1"/>
        <source>EXT</source>
        <translation>外接</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../work/main/settings/frmsetZ512.cpp" line="+3"/>
        <source>Measure Settings</source>
        <translation>测量设置</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>AVERAGING</source>
        <translation>平均</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>STATE</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>COUNT</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>HARMonics</source>
        <translation>谐波</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Harm Std</source>
        <translation>谐波标准</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>PLLSource</source>
        <translation>PLL 源</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Order</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+18"/>
        <location filename="../../work/main/settings/frmsetZ512.cpp" line="-1"/>
        <source>Sampling/Display</source>
        <translation>采样/显示</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Rate</source>
        <translation>更新率</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Phase Format</source>
        <translation>相位格式</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Data Hold</source>
        <translation>数据保持</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Hold display and communication data</source>
        <translation>保持显示和通信数据</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Max hold</source>
        <translation>最大保持</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+30"/>
        <location filename="../../work/main/settings/frmsetZ512.cpp" line="+2"/>
        <source>Integration</source>
        <translation>积分</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Independent</source>
        <translation>独立</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Element</source>
        <translation>元件</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>All On</source>
        <translation>全部开启</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All Off</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Detail</source>
        <translation>详细</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E1:RESET</source>
        <translation>E1:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E2:RESET</source>
        <translation>E2:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E3:RESET</source>
        <translation>E3:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>E4:RESET</source>
        <translation>E4:复位</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Timer: 0:0:0</source>
        <translation>计时器: 0:0:0</translation>
    </message>
    <message>
        <location filename="../../work/main/settings/frmsetZ512.cpp" line="+39"/>
        <source>LINEAR</source>
        <translation>线性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXPONENT</source>
        <translation>指数</translation>
    </message>
    <message>
        <location filename="../../work/main/settings/frmsetZ512Input.cpp" line="-3"/>
        <source>VT</source>
        <translation>VT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CT</source>
        <translation>CT</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+95"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not enough remaining channels to set this wiring mode</source>
        <translation>剩余通道不足，无法设置此接线方式</translation>
    </message>
    <message>
        <location filename="../../work/main/settings/frmsetZ512Measure.cpp" line="+131"/>
        <source>Detail Settings</source>
        <translation>详细设置</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>RESET</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>START</source>
        <translation>启动</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
</context>
<context>
    <name>messgeWindow</name>
    <message>
        <location filename="../../work/main/app/services/messgeWindow.cpp" line="+17"/>
        <source>Data processing... please wait</source>
        <translation>数据处理中...请稍候</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Data loading</source>
        <translation>数据加载中</translation>
    </message>
</context>
<context>
    <name>plot</name>
    <message>
        <location filename="../../work/main/toolkit/plot/plot.ui" line="+7"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tracker</source>
        <translation>跟踪器</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto-scale Y by the points in the visible window while data is arriving</source>
        <translation>数据到达时按可见窗口内的数据点自动缩放 Y 轴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y axis auto</source>
        <translation>Y 轴自动</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Y-Reset</source>
        <translation>Y 轴复位</translation>
    </message>
</context>
<context>
    <name>pqevent</name>
    <message>
        <location filename="../../work/main/ui/test/vodevu/session/PqEventNames.cpp" line="+10"/>
        <source>Voltage sag</source>
        <translation>电压暂降</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Voltage swell</source>
        <translation>电压暂升</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage interruption</source>
        <translation>电压中断</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overcurrent</source>
        <translation>过电流</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage transient</source>
        <translation>电压暂态</translation>
    </message>
    <message>
        <location line="+59"/>
        <source> (frame loss)</source>
        <translation> （丢帧）</translation>
    </message>
</context>
<context>
    <name>spreadSheet</name>
    <message>
        <location filename="../../work/main/editors/spreadsheet/SheetWindowSetup.cpp" line="+38"/>
        <source>Enter a formula or value</source>
        <translation>输入公式或数值</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>File</source>
        <translation>文件</translation>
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
        <location filename="../../work/main/editors/spreadsheet/SheetFileCommands.cpp" line="+25"/>
        <source>VeVedu - Spreadsheet</source>
        <translation>VeVedu - 电子表格</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sheet has changed.
Save changes?</source>
        <translation>表格已更改。
是否保存更改？</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+57"/>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+14"/>
        <source>VeVedu Files (*.vevedu);;All Files (*)</source>
        <translation>VeVedu 文件 (*.vevedu);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+18"/>
        <source>VeVedu - %1</source>
        <translation>VeVedu - %1</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Save file</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+10"/>
        <location line="+38"/>
        <location line="+27"/>
        <location line="+15"/>
        <location line="+7"/>
        <location line="+37"/>
        <location filename="../../work/main/editors/spreadsheet/SheetImages.cpp" line="+149"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+90"/>
        <location line="+7"/>
        <source>Cannot save the file</source>
        <translation>无法保存文件</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Invalid file format</source>
        <translation>文件格式无效</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot open the file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 of the document&apos;s pictures was not loaded: the pictures of a sheet may take %2 million pixels together, %3 pictures at most.</source>
        <translation>文档中有 %1 张图片未加载：一个工作表中的图片总计最多 %2 百万像素，最多 %3 张图片。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of the document&apos;s pictures were not loaded: the pictures of a sheet may take %2 million pixels together, %3 pictures at most.</source>
        <translation>文档中有 %1 张图片未加载：一个工作表中的图片总计最多 %2 百万像素，最多 %3 张图片。</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+21"/>
        <source>Open Excel file</source>
        <translation>打开 Excel 文件</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Cannot open the Excel file</source>
        <translation>无法打开 Excel 文件</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save as Excel</source>
        <translation>另存为 Excel</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+59"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>The Excel file has been saved</source>
        <translation>Excel 文件已保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot save the Excel file</source>
        <translation>无法保存 Excel 文件</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>HTML Files (*.html);;All Files (*)</source>
        <translation>HTML 文件 (*.html);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../work/main/editors/spreadsheet/SheetWindowSetup.cpp" line="+1"/>
        <source>Export as PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF 文件 (*.pdf);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PDF file exported</source>
        <translation>PDF 文件已导出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot export the PDF file</source>
        <translation>无法导出 PDF 文件</translation>
    </message>
    <message>
        <location line="-54"/>
        <location filename="../../work/main/editors/spreadsheet/SheetWindowSetup.cpp" line="+1"/>
        <source>Export as HTML</source>
        <translation>导出为 HTML</translation>
    </message>
    <message>
        <location filename="../../work/main/editors/spreadsheet/SheetWindowSetup.cpp" line="+1"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Format</source>
        <translation>格式</translation>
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
        <translation>对齐</translation>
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
        <translation>编辑</translation>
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
        <location filename="../../work/main/editors/spreadsheet/SheetImages.cpp" line="-6"/>
        <source>Select image file</source>
        <translation>选择图片文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image files (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>图片文件 (*.png *.jpg *.jpeg *.bmp *.gif);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot load the image file</source>
        <translation>无法加载图片文件</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../work/main/editors/spreadsheet/SheetWindowSetup.cpp" line="+1"/>
        <source>Paste image</source>
        <translation>粘贴图片</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No image in the clipboard</source>
        <translation>剪贴板中没有图片</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Delete image</source>
        <translation>删除图片</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click to select the image to delete first</source>
        <translation>请先单击选中要删除的图片</translation>
    </message>
    <message>
        <location filename="../../work/main/editors/spreadsheet/SheetWindowSetup.cpp" line="+1"/>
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
        <translation>工具栏</translation>
    </message>
    <message>
        <location filename="../../work/main/editors/spreadsheet/spreadSheet.cpp" line="+116"/>
        <source>Select font</source>
        <translation>选择字体</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select text color</source>
        <translation>选择文字颜色</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select background color</source>
        <translation>选择背景颜色</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Conditional format</source>
        <translation>条件格式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conditional format added and applied</source>
        <translation>已添加并应用条件格式</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Insert placeholder</source>
        <translation>插入占位符</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter a name (without {}):</source>
        <translation>输入名称（不含 {}）：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select a cell first</source>
        <translation>请先选择单元格</translation>
    </message>
    <message>
        <location filename="../../work/main/editors/spreadsheet/SheetDocumentFile.cpp" line="+26"/>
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
        <translation>未保存该文件，以便能够再次打开。</translation>
    </message>
    <message>
        <location filename="../../work/main/editors/spreadsheet/MeasurementItemTree.cpp" line="+36"/>
        <source>Data item</source>
        <translation>数据项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T543F data (realtime)</source>
        <translation>T543F 数据(实时)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>T543F fluctuation data (realtime)</source>
        <translation>T543F 波动数据(实时)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference phase</source>
        <translation>参考相</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Static parameters</source>
        <translation>稳态参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistive parameters</source>
        <translation>阻性负载参数</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Transient parameters</source>
        <translation>暂态参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load-on parameters</source>
        <translation>突加负载参数</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load-off parameters</source>
        <translation>突减负载参数</translation>
    </message>
    <message>
        <location filename="../../work/main/editors/spreadsheet/SheetExcel.cpp" line="+108"/>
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
        <location filename="../../work/main/app/uiWelcome.cpp" line="+15"/>
        <source>Welcome , you can perform the following operations:</source>
        <translation>欢迎，您可以执行以下操作：</translation>
    </message>
</context>
<context>
    <name>wordPad</name>
    <message>
        <location filename="../../work/main/editors/wordpad/TemplateMarkup.cpp" line="+47"/>
        <source>Chart placeholder
replaced with real data at runtime</source>
        <translation>图表占位符
运行时替换为实际数据</translation>
    </message>
    <message>
        <location filename="../../work/main/editors/wordpad/wordPad.cpp" line="+65"/>
        <source>Word-like Editor[*]</source>
        <translation>类 Word 编辑器[*]</translation>
    </message>
    <message>
        <location line="+56"/>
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
        <translation>文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Format(&amp;O)</source>
        <translation>格式(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font(&amp;F)</source>
        <translation>字体(&amp;F)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paragraph(&amp;P)</source>
        <translation>段落(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert(&amp;I)</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Page: 1</source>
        <translation>页：1</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+42"/>
        <location line="+7"/>
        <location line="+66"/>
        <location line="+262"/>
        <source>Qt Word-like Editor</source>
        <translation>Qt 类 Word 编辑器</translation>
    </message>
    <message>
        <location line="-377"/>
        <source>The document has changed.
Save changes?</source>
        <translation>文档已更改。
是否保存更改？</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Qt Word-like Editor[*]</source>
        <translation>Qt 类 Word 编辑器[*]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New document created</source>
        <translation>已创建新文档</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+48"/>
        <location line="+631"/>
        <source>Open Document</source>
        <translation>打开文档</translation>
    </message>
    <message>
        <location line="-669"/>
        <location line="+7"/>
        <source>Cannot read file %1:
%2.</source>
        <translation>无法读取文件 %1：
%2。</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+72"/>
        <source>%1[*] - Qt Word-like Editor</source>
        <translation>%1[*] - Qt 类 Word 编辑器</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>File loaded</source>
        <translation>文件已加载</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+37"/>
        <source>Save Document</source>
        <translation>保存文档</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>File saved</source>
        <translation>文件已保存</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Page: %1</source>
        <translation>页：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>Zoom: %1%</source>
        <translation>缩放：%1%</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Zoom reset to 100%</source>
        <translation>缩放已重置为 100%</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About Qt Word-like Editor</source>
        <translation>关于 Qt 类 Word 编辑器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;h2&gt;Qt Word-like Editor 1.0&lt;/h2&gt;&lt;p&gt;A simple word processor built with Qt.&lt;/p&gt;&lt;p&gt;This example demonstrates image insertion, resizing, and positioning.&lt;/p&gt;&lt;p&gt;Features:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Rich text editing&lt;/li&gt;&lt;li&gt;Image insertion and editing&lt;/li&gt;&lt;li&gt;Image resizing, rotation, and alignment&lt;/li&gt;&lt;li&gt;Mouse hover to select images&lt;/li&gt;&lt;li&gt;Double-click to edit images&lt;/li&gt;&lt;li&gt;Multiple font formatting options&lt;/li&gt;&lt;li&gt;Document save/load in HTML format&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h2&gt;Qt 类 Word 编辑器 1.0&lt;/h2&gt;&lt;p&gt;一个基于 Qt 构建的简单文字处理程序。&lt;/p&gt;&lt;p&gt;本示例演示图片的插入、缩放和定位。&lt;/p&gt;&lt;p&gt;功能：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;富文本编辑&lt;/li&gt;&lt;li&gt;图片插入与编辑&lt;/li&gt;&lt;li&gt;图片缩放、旋转和对齐&lt;/li&gt;&lt;li&gt;鼠标悬停选择图片&lt;/li&gt;&lt;li&gt;双击编辑图片&lt;/li&gt;&lt;li&gt;多种字体格式选项&lt;/li&gt;&lt;li&gt;以 HTML 格式保存/加载文档&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Tables cannot be nested more than %1 deep.</source>
        <translation>表格嵌套不能超过 %1 层。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Insert placeholder</source>
        <translation>插入占位符</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter a name (without {}):</source>
        <translation>输入名称（不含 {}）：</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Found %1 placeholder(s)</source>
        <translation>找到 %1 个占位符</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Chart size</source>
        <translation>图表尺寸</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Inserted: {%1}</source>
        <translation>已插入：{%1}</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Image selected - Double-click to edit</source>
        <translation>已选中图片 - 双击进行编辑</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+16"/>
        <source>Insert Image</source>
        <translation>插入图片</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All Files (*)</source>
        <translation>图片文件 (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load image.</source>
        <translation>无法加载图片。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The picture was not inserted: %1</source>
        <translation>图片未插入：%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Image inserted</source>
        <translation>图片已插入</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Edit Image</source>
        <translation>编辑图片</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The picture was not resized: %1</source>
        <translation>图片大小未更改：%1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Image updated</source>
        <translation>图片已更新</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image deleted</source>
        <translation>图片已删除</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the pictures of a document may take %1 million pixels together, %2 pictures at most.</source>
        <translation>一个文档中的图片合计最多 %1 百万像素，最多 %2 张图片。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 of the document&apos;s pictures was not loaded: %2</source>
        <translation>文档中有 %1 张图片未加载：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of the document&apos;s pictures were not loaded: %2</source>
        <translation>文档中有 %1 张图片未加载：%2</translation>
    </message>
</context>
</TS>
