<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>扩展模式已启用！</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>项目管理模式已启用！</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>扩展模式已禁用！
密码错误！</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>扩展模式已禁用！</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>解锁扩展模式</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>法律声明</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>技术支持</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>状态日志</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免责声明</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>第三方许可证</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>请先输入有效的被测对象尺寸。</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>测量阶段已开始</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>测量阶段已结束</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>测量阶段出错。请重试。</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>专家模式</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>体积流量</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>第 1 步：设置零点</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>零点</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>请在测量仪器无压力时设置零点</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>第 2 步：测量设置</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>被测对象形状</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>直径 [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>长度 [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>宽度 [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>被测对象截面积 [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>第 3 步：开始测量</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>开始风速测量</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>缺少数值</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>数值无效</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>对象形状</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>截面积</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>皮托管系数</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>室内空气质量</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>允许校准</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>预热</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>将传感器置于新鲜空气中</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>等待几秒钟</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>按“开始校准”按钮</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>气体</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
</context>
<context>
    <name>Applet::AnodeTest</name>
    <message>
        <source>Anode test</source>
        <translation>阳极测试</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>接线图</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>确保水箱已注满水。只有这样才能进行阳极测试</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. 从接线点断开阳极与水箱之间的连接线</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. 将红色测量线夹在阳极上</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. 将黑色测量线夹在水箱上</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>阳极状态显示</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>采用阳极状态</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>阳极正常</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>阳极故障</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>小程序管理</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>细菌负荷</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>细菌负荷显示</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>切换细菌负荷限值</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>自定义命令：（以 &apos;Z_&apos; 开头，例如 &apos;Z_SV_104&apos;）</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>命令必须以 &quot;Z_&quot; 开头。</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>命令只能包含可打印的 ASCII 字符。</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>命令最多 %1 个字符。</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>仅在服务或管理员模式下提供模块命令。</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>限值</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>联系信息</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>联系信息已保存</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>服务公司</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>客户数据</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>导入/导出数据库</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>SkarVeth 客户数据库</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>已导出 %1 个客户</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>客户数据库</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>从列表中选择客户</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>驱动器 %1 没有存储文件夹。“新建数据库”会在该处创建。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>是否添加新的数据库条目？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>是否编辑当前数据库条目？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>是否保存新的数据库条目？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>是否覆盖当前数据库条目？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>是否删除当前数据库条目？</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>新建数据库</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>是否在仪器的 SD 卡上新建数据库？所有数据都将被删除！</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>客户导出</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>设施编号</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>客户编号</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>街道</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>门牌号</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>邮编</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>传真</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Select input field assignment for device database</source>
        <translation>选择仪器数据库的输入字段分配</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>是否用已标记的客户替换 %1 上的客户数据库？原数据库将保留为 %2。</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>未连接仪器存储器。</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsole</name>
    <message>
        <source>Data Console</source>
        <extracomment>Applet title, do not translate</extracomment>
        <translation>Data Console</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsoleApplet</name>
    <message>
        <source>Received serial data</source>
        <translation>已接收的串口数据</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>日志已复制到剪贴板</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>详细日志</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>待发送数据</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>待发送命令</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>选择要发送的命令</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>自动发送间隔 [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>自动发送已激活</translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation>
            <numerusform>毫秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation>正在读取描述</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>正在读取测量值</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>正在读取</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>正在显示数据</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>记录文件导入已中止</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>数据记录仪</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>显示记录信息</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>直接选择文件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>正在保存记录过程</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>正在保存第 %1 部分</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>记录过程已存在</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>无法读取记录过程</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>无法创建本地记录过程</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>记录过程导出已中止</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>正在将记录导出为 CSV</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>CSV 导出成功</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>正在导入</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>存储路径：</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>未检测到存储器</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>存储容量：%1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%1 % 可用</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>选择记录过程</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>存储管理</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>记录信息</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>使用本地驱动器</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>请选择记录文件</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>记录文件 (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>已选择记录文件</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>存储模式</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>QORBs 接口</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>Skarveth SD 卡</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>本地驱动器</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>正在加载记录过程%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>输入搜索日期</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>保存记录过程</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>是否将当前所选记录过程保存到硬盘？</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>移除记录过程</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>是否移除所选记录过程？</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>未选择记录过程</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>无法写入记录过程</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>记录元数据</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>记录时长 [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>记录间隔 [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>记录开始时间</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>记录结束时间</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>从 %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>至 %1</translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>文件的记录间隔（%1 s）无效；图表按 %2 s 间隔显示数值。</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>数据记录仪配置</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>编辑 %1 的记录仪配置</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>%1 的配置数量已达上限！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>配置已保存</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>无法保存配置。</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>无法移除配置。</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>是否为当前所选 %1 添加新配置？</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>是否移除当前配置？</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>是否保存当前配置更改？</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>是否放弃当前配置更改？配置更改将不会保存！</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>数据记录仪配置</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>选择记录仪配置</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>当前所选 QORBs sens 信息</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>添加配置</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>编辑配置</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>移除配置</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>选择 QORBs sens</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>配置文件名称</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>已选 QORBs sens</translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>最小 / 最大</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>查看更多详情…</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>SkarVeth 测量</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>仪器存储器</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>导入 SkarVeth 存储内容</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>仪器存储内容</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>移除 SkarVeth 存储</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>是否从本地硬盘移除当前所选 SkarVeth 存储？</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>请使用不含 %1 的普通文件夹名称。</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>要将 SkarVeth 存储内容从仪器存储器导入本地硬盘，请为新的本地条目输入名称，或选择已有名称以覆盖本地 SkarVeth 内容</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>SkarVeth 存储名称</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>选择已有名称</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>选择 SkarVeth 存储器</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>正在读取内容，来源：</translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>%1 中没有已保存的测量。</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>移除 SkarVeth 存储块</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>是否从 %1 移除所选 SkarVeth 存储块？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>“%1”是链接而不是文件夹；不会被移除。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>无法完全移除文件夹“%1”。</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Skarveth 仪器存储器</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>请输入本地副本的名称。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>名称“%1”不是普通文件夹名称：请勿使用 %2 和控制字符。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>名称“%1”不能以空格开头或结尾。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>“%1”不是存储器的块文件夹。</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>未连接仪器存储器。</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>程序的数据文件夹未知。</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>已有复制正在进行。</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>无法将存储内容复制到“%1”，或其中没有可复制的内容。</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>存储内容已复制到“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>“%1”不是本地副本。</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>未显示存储器。</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>无法读取测量“%1”。</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>测量的稳定时间“%1”不是分秒格式的时间；不会被标记。</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>正在搜索校准信标</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>已检测到校准信标</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>正在初始化 UART 连接</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>正在初始化校准信标</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>正在向仪器传输校准数据</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>正在停止数据传输</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>检测到错误</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>正在关闭 UART 连接</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Dorvantix V1 校准信标</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>正在发送识别数据</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>正在发送验证步骤 %1 / %2</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>剩余时间 %1 秒</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>验证模式</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>确保已正确填写校准数据</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>将 Dorvantix V1 设置为服务模式，以便通过校准信标进行校准</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>在仪器上启用校准信标搜索</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>启用通过校准信标传输先前输入的校准数据</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>验证向导</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>设置气体、压力和温度验证步骤的数量</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>在验证值表中填入数据，例如：气体第 1 至 5 步的数值对应第 1 至 5 行</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>从表中选择要发送的配置</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>启用传输并等待表中数据传输完毕</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>气体验证步骤</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>压力验证步骤</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>温度验证步骤</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>验证数据已导出</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>验证数据导出失败</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>校准信标</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>SkarVeth 服务设置</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>输入的服务地址超过最大长度！</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>输入的服务地址行数过多！</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>此计算机上未配置服务密码密钥。</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>请等待 %1 秒后再试。</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>输入有效的用户密码</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>输入有效的服务识别号</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>校准设置</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>服务地址导出成功</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>服务地址导出失败</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>服务日期导出成功</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>服务日期导出失败</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>校准设置导出成功</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>校准设置导出失败</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>服务地址</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>输入有效的服务点地址</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>仪器校准</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>选择仪器类型</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>服务地点和日期</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>用户 ID（姓名缩写）</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>更改数据</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>气体校准</translation>
    </message>
    <message>
        <source>O2/CO</source>
        <translation>O2/CO</translation>
    </message>
    <message>
        <source>H2</source>
        <translation>H2</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>CO high</source>
        <translation>CO 高</translation>
    </message>
    <message>
        <source>SO2</source>
        <translation>SO2</translation>
    </message>
    <message>
        <source>XSens</source>
        <translation>XSens</translation>
    </message>
    <message>
        <source>Pressure calibration</source>
        <translation>压力校准</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>温度校准</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>SkarVeth 仪器设置</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>用户燃料名称不能包含 &quot;;&quot;、&quot;$&quot; 或换行符。</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>输入的打印机地址超过最大长度！</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>输入的打印机地址行数过多！</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>仪器设置</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>打印机地址导出成功</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>打印机地址导出失败</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>用户燃料导出成功</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>用户燃料导出失败</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>打印机地址</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>输入有效的打印输出地址</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>用户燃料</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>选择要修改的用户燃料</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>用户燃料名称</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>用户燃料将被删除</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>用户燃料类型</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>输入数字</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>导出文件不能保存在程序文件夹中。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>请检查格式：%1 行，每行最多 %2 个字符</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>字符 &quot;;&quot; 和 &quot;$&quot; 无法发送到仪器。</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>第 %1 行输入的字符过多！</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>请选择仪器设置的保存位置</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>新设置已成功传输</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>传输失败，请重试！</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>与仪器的连接已断开。请重新连接仪器后重试！</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>输入服务识别号和用户密码。
服务点编号为 5 位数字。
用户 ID 为您的姓名首字母。</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>密码（10 位）</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateDorvantixV1</name>
    <message>
        <source>%1DORVANTIX®%2V1</source>
        <translation>%1DORVANTIX®%2V1</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>固件更新%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>固件更新成功</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>固件传输已成功完成！</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>断开 %1 与运行本软件的电脑的连接</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>关闭并重新启动 %1，以完成仪器上的固件更新</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>固件更新后恢复出厂设置，以启用新功能</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>固件更新过程中出错</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>请重试</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>%1 连接出错</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>固件更新开始前发生连接错误</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>请从头重试</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>未找到 %1。</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>确保 USB 线已插入 %1 顶部。</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>请使用原装（钢蓝色）USB 线。</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>如需手动选择 %1 存储器，请单击“确定”，否则单击“取消”并继续第 1 步。</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>确认存储器</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>驱动器 %1 看起来不是 %2 的存储器：其中没有 &quot;MEMORY&quot; 文件夹。</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>仅当此驱动器是 %1 的存储器时才将固件包复制到其中。单击“确定”使用它，单击“取消”自行选择存储器。</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>请选择 %1 的存储路径</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>已选择固件文件</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>第 1 步</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>将 %1 连接到电脑</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>使用 Type-C USB 线将 %1 连接到运行本软件的电脑</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>等待几秒钟，直到操作系统完成已连接 %1 的设置</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>第 2 步</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>开始固件更新</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>选择所需的固件版本</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>按“开始更新”按钮开始更新</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>请选择固件包文件</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>已选择固件包文件</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>已选择固件包</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM2150Device</name>
    <message>
        <source>%1M2150®</source>
        <translation>%1M2150®</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>固件更新%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>将 %1 切换到更新模式</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>将 %1 连接到电脑</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>关闭 %1</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>按住 %1 的菜单/确认键</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>按住 %1 的右键的同时，短按电源键，使 %1 以更新模式启动</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>当 %1 的显示屏显示 &quot;USB&quot; 时，说明 %1 已成功以更新模式启动</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>如果 %1 的显示屏未显示 &quot;USB&quot;，请重复上述步骤</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>确保 USB 线已插入 %1 底部。</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>使用 Mini USB 线将 %1 连接到运行本软件的电脑</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>等待几秒钟，直到操作系统完成已连接 %1 的设置</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>未找到 %1。</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>请使用原装（钢蓝色）USB 线。</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>请重复第 2 步。</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>固件更新成功</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>固件更新已成功完成！</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>断开 %1 与运行本软件的电脑的连接</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>按住电源键超过三秒以关闭 %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>固件更新过程中出错</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>请重试</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>%1 连接出错</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>固件更新开始前发生连接错误</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>按住电源键超过三秒以关闭 %1</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>请从头重试</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>SkarVeth 固件更新</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1QORBs®%2仪器</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>将 %1 连接到电脑</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>将 QORBs QL23 记录仪与 %1 配合使用</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>确保带 USB 接口的 QORBs 接口已插入 %1 底部。</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>使用 Type-C USB 线将 %1 连接到运行本软件的电脑</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>等待几秒钟，直到操作系统完成已连接 %1 的设置</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>固件更新%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>将 %1 切换到更新模式</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>关闭 %1</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>按住 %1 的右键（确认键）</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>按住 %1 的右键的同时，按左键（返回键），使 %1 以更新模式启动</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>当 %1 显示不变的白屏时，说明 %1 已成功以更新模式启动</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>如果 %1 未显示静止的白屏，请重复上述步骤</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>未找到 %1。</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>请使用原装（钢蓝色）USB 线。</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>请重复第 2 步。</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>固件更新成功</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>固件更新已成功完成！</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>断开 %1 与运行本软件的电脑的连接</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>按住左键（返回键）超过三秒以关闭 %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>固件更新过程中出错</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>请重试</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>%1 连接出错</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>固件更新开始前发生连接错误</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>请从头重试</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>已选择固件文件</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>请先选择固件文件。</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>所选固件版本已安装。</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>固件更新已开始！</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>固件更新成功</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>固件更新已成功完成！</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>固件更新过程中出错</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>固件更新超时。</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>请选择固件文件</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>固件文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>仪器信息</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>连接 QORBs 模块测量仪器</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>连接后，将显示已连接仪器的详细信息</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>选择所需的固件版本</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>按“开始更新”按钮开始更新</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>获取新版本</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>从文件加载</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateTools</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>获取新版本</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>从文件加载</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>第 %1 步</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>已选择固件文件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>开始固件更新</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>选择所需的固件版本</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>按“开始更新”按钮开始更新</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>请选择固件文件</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateV1BleModule</name>
    <message>
        <source>%1DORVANTIX®%2V1</source>
        <translation>%1DORVANTIX®%2V1</translation>
    </message>
    <message>
        <source>Firmware Update%1
BLE module</source>
        <translation>固件更新%1
BLE 模块</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>将 %1 连接到电脑</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>将 %1 切换到更新模式</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>使用 Type-C USB 线将 %1 连接到运行本软件的电脑</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>等待几秒钟，直到操作系统完成已连接 %1 的设置</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>打开菜单 设置 -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>启用菜单项 &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>当 %1 显示带有更新信息的静止画面时，即可继续</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>未找到 %1。</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>确保 USB 线已插入 %1 顶部。</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>请使用原装（钢蓝色）USB 线。</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>请重复第 1 步。</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>固件更新成功</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>固件更新已成功完成！</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>断开 %1 与运行本软件的电脑的连接</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>在 %1 上切换复选框 &quot;Bluetooth SMART active&quot;，并等待显示 &quot;FW-W&quot;</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>固件更新过程中出错</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>请重试</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>%1 连接出错</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>固件更新开始前发生连接错误</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>请从头重试</translation>
    </message>
</context>
<context>
    <name>Applet::FourPaTest</name>
    <message>
        <source>4Pa Test</source>
        <translation>4 Pa 测试</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>专家模式</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>第 1 步：连接软管</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>将毛细软管连接到 QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>蓝色软管接正压接口</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>白色软管接负压接口</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>第 2 步：铺设软管</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>将白色毛细软管（负压）穿过窗户密封条或门缝引至室外</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>将蓝色毛细软管留在安装间内</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>第 3 步：设置零点</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>请在窗/门打开时设置零点</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>零点</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>第 4 步：开始测量</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>打开燃烧设备和排风系统（最大功率），并打开窗/门</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>测量过程持续 5 分钟</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>窗/门打开 30 秒（= 零线）</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>窗/门关闭 30 秒</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>测量阶段已开始</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>测量阶段已结束</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>测量阶段出错。请重试。</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>已达到测量时间</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>是否停止当前测量？</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>测量时间</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>最小压力</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>最大压力</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>缺少数值</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>燃气泄漏测量</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>传感器过载</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>气体传感器过载。要重新启动传感器，请执行以下步骤：</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>将传感器置于新鲜空气中并等待几秒钟。</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>短按测量仪器的 &quot;Power&quot; 键，并等待传感器重新启动。</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>警告：传感器仍处于气体环境中时按测量仪器的 &quot;Power&quot; 键可能会损坏传感器。</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>通用</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>缺少数值</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>数值无效</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>输入本地 SkarVeth 存储的名称（例如仪器序列号）</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>水力平衡</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>向右转动手轮，关闭测量仪器上的旁通</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>专家模式</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>测量阶段已开始</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>测量阶段已结束</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>测量阶段出错。请重试。</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>负压差</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>测量软管是否已正确连接到系统和测量仪器？</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>阀门流向是否正确？</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>第 1 步</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>测量设置</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>阀门目录包含的是示例值，而非制造商数据。请根据阀门数据表核对 Kvs 值。</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>选择阀门制造商</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>选择阀门类型</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>选择阀门型式</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>用于流量测量的 Kvs 值</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>最小压差 [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>第 2 步</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>将测量仪器连接到系统</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>将测量仪器连接到待测系统</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>第 3 步</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>给压力系统排气</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>向左转动手轮，打开测量仪器上的旁通</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>等待连接软管排气完毕</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>第 4 步</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>设置零点</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>零点</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>请在旁通打开时设置零点</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>第 5 步</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>关闭测量仪器上的旁通</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>开始测量</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>打开所有用户端</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>将水泵设为比例压力模式</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>将所有阀门预设为 10 kPa 的理论压力损失</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>阀门设置</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>修改阀门设置以正确测量流量</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>当前阀门设置</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>阀门设置对应的当前 Kv 值</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>通过调节阀门流量开始平衡</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>流量正确时停止测量</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>流量</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>阀门调节结果</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>输入阀门调节结果</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>手动体积流量</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>输入体积流量 [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Kvs 值无效</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>请先设置有效的 Kvs 值。数值必须大于 0。</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>无法读取阀门目录：无法选择阀门。请手动输入阀门的 Kvs 值。</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>缺少数值</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>阀门说明</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>手动流量值</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>型式</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Kvs 值</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>最小压差</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>调节</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>卫生冲洗</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>输入大于 0 的数字</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>第 1 步：测量设置</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>水管类型</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>测量模式</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>最大测量体积 [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>最长测量时间 [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>温度恒定范围 [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>第 2 步：开始测量</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>开始卫生冲洗</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>专家模式</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>已达到测量体积</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>已达到输入的测量体积，测量已停止</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>已达到测量时间</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>已达到输入的测量时间，测量已停止</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>温度已恒定</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>温度已恒定。是否结束测量？</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>无法确定有效体积，测量无效</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>体积流量</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC（冷饮用水）</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH（热饮用水）</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NPW（非饮用水）</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>温度恒定</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>最大体积</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>最长时间</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>最大温差</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>泄漏率测试</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>开始过程</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>确认更改</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>停止测量</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>采用体积</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>放弃更改</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>取消测量</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>重新开始测量</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>输入参考体积</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>通过抽取参考体积改变管路体积（小心拉动注射器）并确认</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>等待平衡时间</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>采用测量或重新开始</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>正确测量需要有效的管路体积！</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>稳定阶段已开始</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>测量阶段已开始</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>测量阶段已结束</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>稳定阶段出错。请重试。</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>测量阶段出错。请重试。</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>体积测定已结束</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>无法测定体积！压差过小。</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>体积测定</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>起始压力 [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>结束压力 [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>测定的燃气管路体积 [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>第 1 步：设置零点</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>零点</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>设置零点前，请打开测量仪器上的加压阀</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>请在测量仪器无压力时设置零点</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>第 2 步：施加测试压力</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>选择测试介质</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>从列表中选择工作压力</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>测试压力 [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>将测量仪器连接到待测系统</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>向系统施加测试压力并开始测量</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>第 3 步：体积测定</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>请选择手动输入体积或自动测定燃气管路体积</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>手动输入体积</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>自动体积测定</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>燃气管路体积 [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>参考体积 [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>第 4 步：测量设置</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>自动体积测定后，将先前抽取的参考体积重新注回管路（小心推动注射器）</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>稳定时间 [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>测量时间 [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>参考工作压力 [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>第 5 步：开始测量</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>开始泄漏率测试</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>准备数据</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>稳定</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>空气</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>天然气</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>可无限制使用</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>可有限使用（4 周内检查系统）</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>不可使用（系统必须立即停用）</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>起始压力</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>结束压力</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>测试介质</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>参考工作压力</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>稳定时间</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>测量时间</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>最长稳定时间</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>最长测量时间</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>缺少数值</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>数值无效</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>负荷测试</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>标准压力测试</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>压力测试准备</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>开始前请输入有效的测试压力。</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>继续前，请向压力系统施加所选测试压力！</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>准备：%1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>公称直径</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>管路材料</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>管路</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>选择%1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>拔下软管前，请小心释放系统中的压力</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>应用领域</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>测试介质</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>工作压力</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>选择工作压力</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>测试压力</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>默认值为</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>输入有效值</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>数值有效</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>以设定的测试压力给系统加压：%1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>施加测试压力后开始测量</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>选择应用领域</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>选择 %1 的压力测试</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>仪器状态</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>天然气</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>饮用水 干式</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>饮用水 湿式</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>供暖和制冷系统 干式</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>供暖和制冷系统 湿式</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>水管 干式</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>水管 湿式</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>液化石油气系统</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI 负荷测试</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI 密封性测试</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 压力测量</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 密封性测试</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK 密封性测试 干式</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK 负荷测试 干式</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW 密封性测试</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK 强度测试 湿式</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK 密封性测试 湿式</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW 强度测试</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW 最终测试</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA 密封性测试 干式</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA 负荷测试 干式</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 密封性测试 干式</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec 密封性测试</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec 强度测试</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA 负荷测试 湿式</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 密封性测试 湿式</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 负荷测试 干式</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 密封性测试 干式</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 压力测试 湿式</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 压力测试 湿式</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF 强度测试</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF 密封性测试</translation>
    </message>
    <message>
        <source>air</source>
        <translation>空气</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>惰性气体</translation>
    </message>
    <message>
        <source>water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>propane</source>
        <translation>丙烷</translation>
    </message>
    <message>
        <source>&lt; 100l</source>
        <translation>&lt; 100l</translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 200l</source>
        <translation>&gt;= 100l &lt; 200l</translation>
    </message>
    <message>
        <source>&gt;= 200l</source>
        <translation>&gt;= 200l</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>钢</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>供气管路 每 1m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>接入管路 &lt; 0.4m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>接入管路 &lt; 0.4m³ (60 min)</translation>
    </message>
    <message>
        <source>2 + MOP</source>
        <translation>2 + MOP</translation>
    </message>
    <message>
        <source>&gt;= 200l &lt; 300l</source>
        <translation>&gt;= 200l &lt; 300l</translation>
    </message>
    <message>
        <source>&gt;= 300l &lt; 400l</source>
        <translation>&gt;= 300l &lt; 400l</translation>
    </message>
    <message>
        <source>&gt;= 400l &lt; 500l</source>
        <translation>&gt;= 400l &lt; 500l</translation>
    </message>
    <message>
        <source>&gt;= 500l</source>
        <translation>&gt;= 500l</translation>
    </message>
    <message>
        <source>&lt;= DN50</source>
        <translation>&lt;= DN50</translation>
    </message>
    <message>
        <source>&gt; DN50 &lt;= DN100</source>
        <translation>&gt; DN50 &lt;= DN100</translation>
    </message>
    <message>
        <source>&lt; 50l</source>
        <translation>&lt; 50l</translation>
    </message>
    <message>
        <source>&gt;= 50l &lt; 100l</source>
        <translation>&gt;= 50l &lt; 100l</translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 150l</source>
        <translation>&gt;= 100l &lt; 150l</translation>
    </message>
    <message>
        <source>&gt;= 150l &lt; 200l</source>
        <translation>&gt;= 150l &lt; 200l</translation>
    </message>
    <message>
        <source>&gt;= 200l &lt; 250l</source>
        <translation>&gt;= 200l &lt; 250l</translation>
    </message>
    <message>
        <source>&gt;= 250l &lt; 300l</source>
        <translation>&gt;= 250l &lt; 300l</translation>
    </message>
    <message>
        <source>&gt;= 300l &lt; 350l</source>
        <translation>&gt;= 300l &lt; 350l</translation>
    </message>
    <message>
        <source>&gt;= 350l &lt; 400l</source>
        <translation>&gt;= 350l &lt; 400l</translation>
    </message>
    <message>
        <source>operating pressure, max 6 bar</source>
        <translation>工作压力，最大 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>金属、多层复合和 PVC 管路</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>PP、PE、PE-X、PB 管路（以及金属与多层复合组合管路）</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>工作压力</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1.3 x 最大工作压力</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>非埋地管路</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>部分或全部埋地管路</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>mbar</source>
        <translation>mbar</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>h/m³</source>
        <translation>h/m³</translation>
    </message>
    <message>
        <source>Pressure loss</source>
        <translation>压力损失</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>零点</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>项目管理</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>仪器进水</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>测量仪器外壳内有水渗入。请将测量仪器送至最近的服务合作伙伴检查。</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>体积流量</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>缺少数值</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>热流量</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>测量时间</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>结束温度</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>起始温度</translation>
    </message>
</context>
<context>
    <name>Applet::QRCode</name>
    <message>
        <source>QR%1Code</source>
        <translation>QR%1Code</translation>
    </message>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1仪器</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描器</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>无法加载摄像头扫描器。请重新安装程序。</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>将测量仪器的二维码对准摄像头。</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>填写服务请求的原因</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>以 PDF 文件分享信息</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>将 PDF 文件发送给当地服务合作伙伴</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>此小程序不支持 QORBs®%1仪器。请改用我们的应用 &quot;Tamvorin pulse&quot;。</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>此小程序不支持 SkarVeth 测量仪器。请改用我们的应用 &quot;Tamvorin link&quot;。</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>二维码与此小程序不兼容。</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>二维码错误</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>远程控制</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>服务公司数据已保存</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>服务公司</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>导入/导出数据库</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>徽标尺寸和格式</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>最大尺寸：45 x 11 mm（更大的徽标自动缩放）</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>图像格式：BMP、JPG、PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>无法保存签名；保留先前保存的签名。</translation>
    </message>
</context>
<context>
    <name>Applet::Skarveth</name>
    <message>
        <source>SkarVeth</source>
        <translation>SkarVeth</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>图表数据</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>已另存为 %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation>数据控制台</translation>
    </message>
</context>
<context>
    <name>Applet::TamvorinUi</name>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>测量程序</translation>
    </message>
</context>
<context>
    <name>Applet::Temperature</name>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>缺少数值</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>温度曲线</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>每次 PWH 测量后，应再次用上一取水点的冷水冲洗 Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>开始条件</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>将 Pyrovane R2/R2x 垂直置于取水点下方</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>在取水点稍微打开冷水，然后按“开始 PWC 测量”按钮开始测量。</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>也可以用 Pyrovane R2/R2x 上的电源键开始测量</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>然后将取水点的冷水完全打开</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC（冷饮用水）</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>开始 PWH</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH（热饮用水）</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>PWC 测量已开始</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>PWH 测量已开始</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>测量阶段已结束</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>冷水测量出错。请重试。</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>热水测量出错。请重试。</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>已达到测量体积</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>已达到 5 升</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>要开始 PWH（热水）测量，请稍微打开热水，然后按“开始 PWH 测量”按钮</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>也可以按 Pyrovane R2/R2x 上的电源键</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>然后将取水点的热水完全打开</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>小心溢出的热水烫伤</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>按“停止测量”按钮结束测量</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>体积流量</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>冷水温度</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>热水温度</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>%1 l 时的温度</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>%1 l 所需时间</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>30 s 后的温度</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>热力消毒</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>第 1 步：准备</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>将 Pyrovane R2/R2x 垂直置于取水点下方</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>将水龙头调至热水</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>打开热水并开始测量</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>小心溢出的热水烫伤</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>第 2 步：开始测量</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>热力消毒要求水温 70 °C、冲洗时间 3 分钟</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>开始热力消毒</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>体积流量</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>热力消毒完成</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>已达到热力消毒的最短时间。是否结束测量？</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>仪器进水</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>测量仪器外壳内有水渗入。请将测量仪器送至最近的服务合作伙伴检查。</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>持续时间起始于</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>稳定阶段已开始</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>测量阶段已开始</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>测量阶段已结束</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>稳定阶段出错。请重试。</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>测量阶段出错。请重试。</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>专家模式</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>第 1 步：设置零点</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>零点</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>请在测量仪器无压力时设置零点</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>第 2 步：测量设置</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>选择测试介质</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>选择管路体积</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>稳定时间</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>测量时间</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>允许压力损失</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>第 3 步：将仪器连接到系统</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>将测量仪器连接到待测系统</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>第 4 步：加压</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>稳定</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>密封性测试</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>选择被测对象</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>给系统加压并开始测量</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>饮用水管</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>供暖管</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>地暖</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>燃气管</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>燃油管</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>污水管</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>太阳能管路</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>空气</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>惰性气体</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>&lt; 100l</source>
        <translation>&lt; 100l</translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 200l</source>
        <translation>&gt;= 100l &lt; 200l</translation>
    </message>
    <message>
        <source>&gt;= 200l</source>
        <translation>&gt;= 200l</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>起始压力</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>结束压力</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>管路体积</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>缺少数值</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>最长稳定时间</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>最长测量时间</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>被测对象</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>测试介质</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>返回概览</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>教程</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>连接 QORBs</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>更改单位</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>分享数据</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>开机时，按住 QORBs 仪器的多功能键两秒钟。</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>蓝色 LED 闪烁表示正在搜索 Bluetooth Smart 连接。</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>选择测量仪器类型。</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>开始搜索仪器。搜索期间 QORBs 必须处于开机状态。</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>选择所需的 QORBs。建立连接后，QORBs 上的 LED 颜色由蓝色变为绿色。</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>启动所需的测量小程序。</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>要更改单位，请选择菜单“更改单位”。</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>选择所需的单位。</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>测量完成后，切换到小程序的“分享”页面以分享测量数据。</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>在“分享”页面上，可以展开更多区域，输入公司、客户或测量地点的详细信息。</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>在“服务公司”区域，可以输入公司详细信息，并添加公司徽标和您的签名。</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>在“客户”和“地点”区域，可以输入客户和测量地点的详细信息。</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>在“测量”区域，可以添加备注、在最终导出前请求客户签名，或在测量报告中添加照片。</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>最后，按“分享”按钮创建并分享报告。</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>水质</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>未处理水</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>软化水</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>除盐水</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>pH 提升</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>化学添加剂</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>校准的 PTS 值接近有效极限。pH 测量可能显示错误数值。是否重新校准？</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>校准的低 K 系数接近有效极限。EC 测量可能显示错误数值。是否重新校准？</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>校准的高 K 系数接近有效极限。EC 测量可能显示错误数值。是否重新校准？</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>PTS 值超出范围！传感器已耗尽或校准未成功。为确保准确，请重新校准仪器。</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>低 K 系数超出范围！传感器已耗尽或校准未成功。为确保准确，请重新校准仪器。</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>高 K 系数超出范围！传感器已耗尽或校准未成功。为确保准确，请重新校准仪器。</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>EC 校准值完全超出规定范围！必须将测量仪器恢复出厂设置。恢复出厂设置后，请在下一次校准前更换校准液。如果错误仍然存在，则 pH/EC 传感器已耗尽，必须更换。</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>由于校准液不正确，无法校准。请在下一次校准前更换校准液。如果错误仍然存在，则 pH/EC 传感器已耗尽，必须更换。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>无法更改工作模式！正在校准！</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>无法校准！当前未连接 %1！</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>无法更改模式！操作正在进行！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>%1 校准出错结束！请重试。</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>%1 校准成功！</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>超出界限</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>当前 %1：</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>EC 校准已开始</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>pH 校准已开始</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>EC 校准值稳定</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>pH 校准值稳定</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>EC 校准值不稳定</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>pH 校准值不稳定</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>为正确校准 pH，请立即校准 %1</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>温度错误</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>%1 校准因温度错误结束！之后所有 %1 测量都将不正确。请重新校准。</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>液体错误</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>传感器已耗尽，请更换传感器头。</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 PTS 错误</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>EC 校准已结束</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>pH 校准成功</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 未校准</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>使用 %1 测量前，请先进行校准。</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>需要手动输入硬度</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>未知错误。请重新开始测量。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>测量模式</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>校准模式</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>专家模式</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>选择测量模式</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>选择校准模式</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>硬度</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>第 1 步：准备 %1 校准液</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>每次使用前摇匀装有缓冲液和 %1 校准液的瓶子</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>将缓冲液和 %1 校准液倒入塑料杯</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>倒完后立即盖好瓶子</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>为精确进行 %1 校准，探头必须在 %1 校准液中调理约 4 分钟。然后更换 %1 校准液以进行 %1 校准</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>调理进度</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>第 2 步：%2 校准前清洁 %1</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>将探头在随附的清洁液中多次浸洗，然后用布擦干探头</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>第 3 步：为 %2 校准准备 %1</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>将探头支架放在随附的量杯上</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>将探头浸入 %1 校准液</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>校准前快速晃动探头以去除探头上的气泡</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>校准前透过透明杯目视检查浸入的探头</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>校准进度</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>允许 pH 10 校准</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>手动总硬度</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>所选水处理方式为</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>要测定总硬度，必须对水样进行滴定。</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>用待测水彻底冲洗试管</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>将试管注满至 5 ml 刻度</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>逐滴加入滴定液</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>颜色变化前的滴数即为总硬度，单位 %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>手动硬度 %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>接近极限</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>校准值</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>低 K 系数</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>高 K 系数</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>斜率百分比 (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>测量设置</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>TDS 系数</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>参考温度 [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>温度系数</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>第 1 步：%2 测量前清洁 %1</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>为精确进行 EC 测量，探头必须在水样中调理约 4 分钟。然后更换水样进行测量</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>第 2 步：为 %2 测量准备 %1</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>将探头浸入水样</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>测量前快速晃动探头以去除探头上的气泡</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>测量前透过透明杯目视检查浸入的探头</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>开始测量</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>第 3 步：开始测量</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>测量时长为 2 分钟：EC 1 分钟，pH 1 分钟</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>测量时长为 1 分钟 EC</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>测量时长为 1 分钟 pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>选择水处理方式</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>测量进度</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>缺少数值</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>数值无效</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>水硬度（手动）</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>水质附加信息</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>测量时间</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>水处理</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>TDS 系数</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>温度系数</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>参考温度</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1仪器</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1模块</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>选择手持仪器</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>选择小程序</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>条目名称</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>子字段 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>子字段 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>子字段 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>子字段 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>子字段 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>子字段 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>子字段 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>仪器不允许使用 &quot;;&quot;</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>仪器不允许换行</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>所选数据库条目</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>限位开关功能测试</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>选择产品</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>限位开关链</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>限位开关链 是/否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>设定尺寸 E，单位 mm（罐内）</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>检查尺寸 Ye，单位 mm（罐上方）</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>设定尺寸</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>设定尺寸 X，单位 mm（罐内）</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>检查尺寸 Y，单位 mm（罐上方）</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>限位开关检查</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>制造商 / 型号</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>设定尺寸 X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>检查尺寸 Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>设定尺寸 E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>检查尺寸 Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>电气功能测试</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>湿式测试</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>有关 Pyrovane® 的更多信息</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>有关兼容的压力 QORBs® 的更多信息</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>有关兼容的 QORBs® 的更多信息</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>探索 Pyrovane® 的更多可能</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>探索用于专业管路测试的 QORBs® 世界</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>探索 QORBs® 世界</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全否(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>扫描条码</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>正在重置</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>正在搜索仪器</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>正在连接仪器</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>正在断开仪器</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>正在写入串口数据</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>正在读取 GATT 数据</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>正在写入 GATT 数据</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>正在写入 GATT 描述符</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>未知操作</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>找到 %n 台仪器</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>蓝牙配对错误 %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>蓝牙服务发现错误 %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>蓝牙套接字错误 %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>BLE 控制器错误 %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>BLE 服务错误 %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>蓝牙配对错误 %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionDemo</name>
    <message>
        <source>Demo</source>
        <translation>演示</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionDongle</name>
    <message>
        <source>Switching to command mode failed</source>
        <translation>切换到命令模式失败</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>终止连接失败</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>无效的仪器地址 %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>与 %1 的连接已断开：%2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>静态数据</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>未知连接类型</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Bluetooth LE</source>
        <translation>蓝牙 LE</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Bluetooth LE (Dongle)</source>
        <translation>蓝牙 LE（适配器）</translation>
    </message>
    <message>
        <source>Bluetooth LE (Service Dongle)</source>
        <translation>蓝牙 LE（服务适配器）</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>静态数据</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>街道</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>门牌号</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>邮编</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>传真</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>网址</translation>
    </message>
</context>
<context>
    <name>Tamvorin::CustomerCompany</name>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>客户编号</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>设施编号</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DataConverterModel</name>
    <message>
        <source>JSON-CBOR</source>
        <translation>JSON-CBOR</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>无输出</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>烟囱清扫行业联合会</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>未连接 M6150 仪器。</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>不支持所选燃料。</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>不支持所选测量程序。</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>分析仪数据未在 %1 ms 内到达。</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>无法读取分析仪数据：%1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>要保存的文件不存在：%1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 是文件夹。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>无法将文件保存为 %1：%2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>没有可用的保存对话框。</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceData</name>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>The form of an instrument&apos;s firmware date in reports, a Qt date format (MMM is the English month name).</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceDataType</name>
    <message>
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>抽力</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>起始压力</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>结束压力</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>压差</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>气压计</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>阀门起始</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>阀门结束</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>阀门差值</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>工作压力</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>参考压力</translation>
    </message>
    <message>
        <source>Temperature 3</source>
        <translation>温度 3</translation>
    </message>
    <message>
        <source>Temperature 4</source>
        <translation>温度 4</translation>
    </message>
    <message>
        <source>T3 - T4</source>
        <translation>T3 - T4</translation>
    </message>
    <message>
        <source>T 0:00</source>
        <translation>T 0:00</translation>
    </message>
    <message>
        <source>T 0:15</source>
        <translation>T 0:15</translation>
    </message>
    <message>
        <source>T 0:30</source>
        <translation>T 0:30</translation>
    </message>
    <message>
        <source>T 0:45</source>
        <translation>T 0:45</translation>
    </message>
    <message>
        <source>T 1:00</source>
        <translation>T 1:00</translation>
    </message>
    <message>
        <source>T 1:30</source>
        <translation>T 1:30</translation>
    </message>
    <message>
        <source>T 2:00</source>
        <translation>T 2:00</translation>
    </message>
    <message>
        <source>T 2:30</source>
        <translation>T 2:30</translation>
    </message>
    <message>
        <source>CO2 max</source>
        <translation>CO2 最大</translation>
    </message>
    <message>
        <source>CO2 min</source>
        <translation>CO2 最小</translation>
    </message>
    <message>
        <source>CO max</source>
        <translation>CO 最大</translation>
    </message>
    <message>
        <source>CO min</source>
        <translation>CO 最小</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>传感器 ID 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>传感器 ID 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>传感器 ID 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>传感器 ID 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>仪器名称</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>引导程序版本</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>电池状态</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>仪器编号</translation>
    </message>
    <message>
        <source>Status1</source>
        <translation>状态 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>温度 1</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>温度 2</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>温差</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>相对湿度</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>绝对湿度</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>露点</translation>
    </message>
    <message>
        <source>O2</source>
        <translation>O2</translation>
    </message>
    <message>
        <source>CO</source>
        <translation>CO</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>H2</source>
        <translation>H2</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NOx</source>
        <translation>NOx</translation>
    </message>
    <message>
        <source>NO2</source>
        <translation>NO2</translation>
    </message>
    <message>
        <source>SO2</source>
        <translation>SO2</translation>
    </message>
    <message>
        <source>CO referenced</source>
        <translation>CO 折算</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO 折算</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx 折算</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>CO 排放折算</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>效率 Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>效率</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>排烟损失</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>过量空气</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>O2 基准值</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>燃料</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 最大（燃料参数）</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg（燃料参数）</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C（燃料参数）</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D（燃料参数）</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2（燃料参数）</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B（燃料参数）</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>测量类型</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>烟度 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>烟度 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>烟度 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>油残留</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>存储位置</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>仪器类型</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>锅炉温度</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>温度 1 最小</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>温度 1 最大</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>温度 2 最小</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>温度 2 最大</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>压力最小</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>压力最大</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>毒性指数 Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>毒性指数 Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>流速</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>体积流量</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>截面 CO</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 折算</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>流动损失</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>外壳损失</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>附加损失</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>环隙 O2</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>环隙 CO</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>环隙抽力</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>环隙空气温度</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>粉尘排放折算</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>粉尘</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>粉尘排放折算不确定度</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>CO 排放折算不确定度</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>O2 平均值 (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>CO/CO2 比值</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 折算</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>O2 平均值</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>CO 平均值</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>热量</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>热流量</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>X 方向加速度</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Y 方向加速度</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Z 方向加速度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>燃气泄漏</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>泄漏率</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>泄漏量</translation>
    </message>
    <message>
        <source>CH4</source>
        <translation>CH4</translation>
    </message>
    <message>
        <source>CH4 max</source>
        <translation>CH4 最大</translation>
    </message>
    <message>
        <source>Oil pressure</source>
        <translation>油压</translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation>TVOC</translation>
    </message>
    <message>
        <source>TVOC max</source>
        <translation>TVOC 最大</translation>
    </message>
    <message>
        <source>TVOC CO2</source>
        <translation>TVOC CO2</translation>
    </message>
    <message>
        <source>TVOC CO2 max</source>
        <translation>TVOC CO2 最大</translation>
    </message>
    <message>
        <source>Pressure (data array)</source>
        <translation>压力（数据数组）</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>净效率</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>总效率</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>效率 Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>效率 Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>稳定时间</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>测量时间</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>测试介质</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>管路体积</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>压力传感器类型</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>传感器 ID</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>CO 排放折算减不确定度</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>粉尘平均值</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>粉尘排放折算减不确定度</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>电导率</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>盐度</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>总溶解固体 – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>CO2 平均值</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>NOx 排放折算</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>NOx 排放折算不确定度</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>仪器制造商</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>固件发布日期</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>工厂标识</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>下次维护</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>租赁结束</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>MIN 仪器 ID</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>QORBs sens 序列号</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>引导程序版本</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技术员</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>数据集主条目</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>数据集子条目 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>数据集子条目 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>数据集子条目 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>数据集子条目 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>数据集子条目 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>数据集子条目 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>数据集子条目 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>NO2 平均值</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>NO 平均值</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>水硬度</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>排烟损失不确定度</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>加热时间</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>关断时间</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>电阻</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>电功率</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>皮托管系数</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>压差</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>平均值</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>仪器</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>固件日期</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>出厂编号</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>引导程序版本</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>无法写入客户数据库“%1”：%2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>无法读取客户数据库“%1”。</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>未列出存储块“%1”：文件已损坏。</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>未列出存储块“%1”：%2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>未列出存储块“%1”中的一个测量：%2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>无法将客户数据库“%1”保留为“%2”；未写入任何内容。</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>无法读取已保存的仪器设置 (%1)。将使用默认设置；无法读取的文件已保留为 %2。</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>已保存的验证值与验证表不符，已替换为默认值；原文件已保留为 %1。</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>未设置应用程序数据文件夹</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>无法将 %1 的副本保留为 %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>已保存的仪器设置不可用：%1。将使用默认设置及其中合适的条目；原文件已保留为 %2。</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>仪器设置中没有条目“%1”；数值未保存。</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>缺少条目“%1”</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>条目“%1”出现了 %2 次</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>用户燃料“%1”的编号不在 1 到 6 之间</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>用户燃料“%1”的燃料类型未知</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>服务点编号不是最多五位的数字</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>适配器已连接</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>无法连接到适配器</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>已连接到适配器</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>适配器未连接</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>无法断开适配器</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>已断开适配器</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>无法写入适配器，适配器未连接</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>写入适配器失败</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>无法访问本地适配器</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>无法访问仪器</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>收到无效数据</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>已有仪器连接</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>仪器未连接</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>已请求中断</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>未实现</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>轻质燃油</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
</context>
<context>
    <name>Tamvorin::InspectionLabels</name>
    <message>
        <source>Maintainer signature</source>
        <translation>技术员签名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>客户签名</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>测试结果</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>建筑</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>楼层</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>单元</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>热源设备</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>地点备注</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>地点照片</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>测量点</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>文件 %1 的格式不符合预期。</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>文件 %1 的格式未知。</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>%1 的链接文件提前结束；其结尾之后的记录过程未列出。</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>文件 %1 提前结束；仅显示可读部分。</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>未选择配置。</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>保存前请为配置命名。</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>高于数值时报警</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>低于数值时报警</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>在所选日期/时间自动</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>高于数值时自动</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>低于数值时自动</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>启动延时后自动</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>持续时间后自动</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>存储器已满</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>循环存储</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>低功耗</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>正常功耗</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>有声音</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>无声音</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>配置文件没有传感器模块。</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>配置文件名称不能包含 &quot;=&quot;、&quot;;&quot; 或换行符。</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>启动触发需要日期和时间。</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>启动触发需要测量值。</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>停止触发需要日期和时间。</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>停止触发需要测量值。</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>未连接记录仪存储器。</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>未选择配置文件。</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>配置文件没有有效编号。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>无法将配置文件写入 %1：%2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>配置文件缺少传感器模块或有效编号。</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>无法删除文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>未指定文件名。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>无法写入 CSV 文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>无法读取链接文件 %1。</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>无法移除记录文件 %1。</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>链接文件 %1 为只读。</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>无法写入链接文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>存储器</translation>
    </message>
    <message>
        <source>M4150</source>
        <translation>M4150</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Load Test</source>
        <translation>负荷测试</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>皮托管测量</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>泄漏率测量</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>密封性测试</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>烟气</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>叶轮</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>压力测量</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>压力损失</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon 实际值</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>温度测量</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon 间隔测量</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>环境 CO 测量</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>BImSchV 测量</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>燃气泄漏测量</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>抽力测量</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>O2/CO 测量</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>军团菌测量</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>燃气压力测量</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>锅炉热量测定</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>传感器标签</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>泄漏测量</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 平均值</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>粉尘测量</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>排烟通道检查</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>粉尘分级测量</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>通风损失</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>4 Pa 测试</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>CO 法令</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>表面损失</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>QORBs 切换器</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>VOC 测量</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>湿度测量</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>瑞士 METAS 测量</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>温差测量</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>环境 CO2 测量</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>EC/pH 测量</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>KORVASTACK R2 测量</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>44. BImSchV 测量</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>带平均值的烟气测量</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>阳极测试</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>细菌负荷测量</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>制冷剂泄漏测量</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Cisternax 测量</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>组合测量</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>外部传感器</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>无法创建报告文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>工单</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>无法读取固件文件。</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>固件文件对于传感器模块过大（%1 字节，最多 %2）。</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>固件文件为空。</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>正在开始固件更新</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>正在发送固件数据</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>正在校验固件</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>固件更新完成</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>固件更新已中止</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>数据正常</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>AD 转换器错误</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>通信错误</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>电缆故障</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>电缆短路</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>缺少数值</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>预热</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>上溢</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>下溢</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>超出量程</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>电量低</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>状态 %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>倾斜角</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>倾斜角错误</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>缺少报告数据文件 %1。</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>无法读取报告数据文件 %1：%2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>报告数据文件 %1 已损坏：%2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>只能渲染文件中的报告模板。</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>未指定报告模板。</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>缺少报告模板 %1。</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>无法读取报告模板 %1：%2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>报告模板 %1 已损坏：%2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>无法写入 PDF 文件 %1：%2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>%1 的页眉和页脚没有为报告留下空间。</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>无法写入 PDF 文件 %1。</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; 不是 %2 的尺寸。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; 不是参数或列的名称。</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>未知条件 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>条件嵌套过深。</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>行中有未知元素 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>此处应为行，但找到 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>模板为空。</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>这不是报告模板。</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>字号必须大于零。</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>表格需要数据源和明细行。</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>正文中有未知元素 &quot;%1&quot;。</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>测量日期</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ServiceCompany</name>
    <message>
        <source>Service Company</source>
        <translation>服务公司</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>徽标</translation>
    </message>
</context>
<context>
    <name>Tamvorin::TitleLabels</name>
    <message>
        <source>Attachment</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>测试仪器信息</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>测量报告</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>服务公司</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
</context>
<context>
    <name>Tamvorin::WebSocketServer</name>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Client refused, origin not allowed: %1</source>
        <translation>客户端被拒绝，来源不允许：%1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>客户端被拒绝，已达最大客户端数：%1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>已达最大客户端数：%1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>新客户端已连接：%1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>消息：%1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>消息过大，连接已关闭：%1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>客户端已断开：%1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>重新接受客户端：%1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>客户端未读取，连接已关闭：%1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>客户端空闲，连接已关闭：%1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>便携式测量仪器的配套程序。</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>窗口显示第一帧后立即退出。</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>开启演示连接（演示仪器）。</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>显示库中的其他小程序，适用于分析仪和传感器模块。</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>库视图的数据库用途：-1 无，0 测量集合，1 项目管理。</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode 只接受 -1、0 或 1，而不是 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode 仅适用于库视图 (--library-view)；已忽略。</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Quelvaris 便携式测量仪器的配套程序：实时值、数据记录仪、仪器存储器、仪器设置和固件更新。</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>无法打开数据库。</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>在问题解决之前，无法显示或保存客户、地点和测量。如果问题持续存在，请通过电子邮件联系技术支持。</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>无法完整读取数据库文件，已将其替换。</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>原文件已保留在 %1。</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>数据文件夹</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>无法写入程序的数据文件夹。</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>在可以写入之前，无法保存测量、客户、设置和导出文件。</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>无法读取程序文件，已用随附的文件替换。</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>无法读取的文件已保留：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>无法保存设置。</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>已保留原设置。请释放驱动器空间后重新更改设置。</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>无法读取设置文件，已重新写入。</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>无法读取的文件已保留在 %1。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>显示连接</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>不兼容的测量仪器</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>当前连接的测量仪器与此小程序不兼容。</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>请连接兼容的测量仪器。</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>切换小程序</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>显示连接菜单</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>未连接仪器</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>请在“连接”页面连接仪器。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>导出格式 %1 尚未实现。</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>小程序就绪后才能创建报告。</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>小程序就绪后才能导出 CSV 文件。</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>无法将 CSV 文件写入 %1。</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>记录数据</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>记录的测量数据 %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>导出的文件不含任何测量数据。</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>请开始记录图表，以获得含数据的 CSV 导出文件。</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>无法保存文件：%1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>尚未导出任何内容。</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>无法创建 PDF 报告。</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>无法将 CSV 文件写入 %1：%2。</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>PDF 报告已保存，但无法打开：%1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>桌面系统没有用于打开 PDF 文件的程序。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation>M4150 R2 系列</translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation>小程序就绪后才能导出测量。</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>此版本程序不提供导出格式 %1。</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>无法将 XML 文件写入 %1。</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>测量 %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerQorbs</name>
    <message>
        <source>QORBs measurement devices</source>
        <translation>QORBs 测量仪器</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>显示连接菜单</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>小程序状态</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>仪器已连接</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>未连接仪器</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>正在读取仪器数据</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>仪器兼容</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>仪器不兼容</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>已收到测量数据</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>正在读取测量数据</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>小程序</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>正在启动兼容的小程序</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>显示兼容的小程序</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>仪器控制</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>仪器信息</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>未知小程序</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>正在切换到“连接”小程序</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>离开小程序</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免责声明</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>缺少媒体权限</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>正在检查新软件版本</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>检查新版本失败</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>软件已是最新版本</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>%1 有新版本可用：%2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>单击以下链接从互联网下载新版本：</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>有测量正在进行或尚未保存。仍要退出吗？未保存的数据将丢失。</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>加宽小程序列表</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>缩窄小程序列表</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>显示或隐藏小程序列表</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>更多操作</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>项目管理</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>已保存的测量</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>确实要离开当前小程序吗？</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>所有未保存的数据都将丢失。</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>确实要退出应用程序吗？</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>应用不允许使用媒体库。</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>媒体库用于选择自定义徽标或图片。</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>是否在应用设置中更改媒体权限？</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>加载图片出错</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>应用无法从图库加载图片。</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>请检查应用设置中的权限。</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>请先在“连接”页面断开分析仪</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>暂不可用</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>日光</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>阴天</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>白炽灯</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>未创建报告：报告需从测量小程序创建。</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>不存在报告 %1。</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>桌面系统没有用于打开 PDF 文件的程序。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>上一个文件</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>下一个文件</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>撤销更改</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>清空日志</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>复制日志</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>从集合中移除</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>从列表中选择</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>新客户</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>编辑或保存</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>新地点</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>移除图表</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>关于徽标</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>选择时间</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>选择时长</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>使用此条目</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>编辑房间</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>选择条目</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>添加条目</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>删除所选条目</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>显示或隐藏</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>相机设置</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>显示图片</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>关闭相机</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>选择年份</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>使用此图片</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>未选择数值</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>测量范围</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Time interval for measurements</source>
        <translation>测量间隔</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>最长测量时间</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>最多显示的测量值数量</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>图表设置</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>显示高级设置</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>选择数值</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>配置图表视图</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Y 轴 1 配置</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Y 轴配置</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Y 轴 2 配置</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>图表配置 </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>添加图表</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>常规配置</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>常规选项</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>无数值</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>此轴不显示数值</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>显示标记处的数值</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>在页面上显示两个图表</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>记录测量期间及之后，数值保持固定。在图表页面上点“重置”可重新选择。</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>轴设置：显示的数值和范围</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>记录测量期间无法更改间隔。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>测量集合</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>没有测量数据</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>项目管理</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>填写 %1 并保存</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>已保存的测量</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>兼容的测量仪器</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>连接类型</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>自动连接</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why a transport failed: the action (e.g. &quot;Searching devices&quot;) and the error.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionHelp</name>
    <message>
        <source>Connection problems troubleshooting</source>
        <translation>连接问题排查</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>在计算机上启用蓝牙</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>请检查计算机的系统设置中是否已开启蓝牙，以及是否有蓝牙适配器。</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>本程序使用蓝牙 LE 与测量仪器通信。</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>在程序中启用连接类型“蓝牙 LE”</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>请检查是否已在程序的“连接类型”设置中勾选“蓝牙 LE”复选框。</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>允许访问蓝牙和 USB 适配器</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>在 Linux 上，蓝牙服务 (BlueZ) 必须处于运行状态，且您的用户需要对 USB 适配器和串口的设备文件具有读写权限：</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>使用 &quot;systemctl start bluetooth&quot; 启动蓝牙服务。</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>USB 适配器是 &quot;/dev/hidraw&quot; 设备；请让管理员提供允许您的用户使用它的 udev 规则。</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>使用串口需要加入 &quot;dialout&quot; 组。</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>进一步排查</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>如果程序仍然找不到或无法连接测量仪器：</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>在操作系统的蓝牙设置中取消测量仪器的配对（“移除”）。</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>关闭测量仪器后重新开启，然后按“重置连接”。</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>重新安装本程序。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>搜索客户</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>添加新客户前，请填写所有必填的客户信息！</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>确实要覆盖当前客户吗？</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>是否创建新客户？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>是否编辑当前所选客户？</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>是否撤销当前更改？</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>客户 %1 已更新！</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>客户 %1 已添加！</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>已选择客户 %1 %2！</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>选择客户</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>无法保存客户。</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>无法保存对客户的更改。</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>无法删除客户。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>是否撤销当前更改？</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>小程序就绪后才能导出 CSV 文件。</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>记录数据</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>记录的测量数据 %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerConfig</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>选择 QORBs sens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>记录仪配置文件名称</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>记录仪测量间隔</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>%1 的单位</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>存储模式</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>电源模式</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>报警通知</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>启动触发</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>启动触发测量值</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>启动触发自动开始日期</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>高于数值时自动开始</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>低于数值时自动开始</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>停止触发</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>停止触发测量值</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>持续时间后自动停止</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>停止触发自动停止日期</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>高于数值时自动停止</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>低于数值时自动停止</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>报警触发</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>报警触发测量值</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>高于数值时报警</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>低于数值时报警</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>测量程序</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>选择报警触发</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>配置报警触发</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>选择测量值</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>高于数值时报警</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>低于数值时报警</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>记录仪常规设置</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>测量值单位选择</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>选择 %1 的单位</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>QORBs 仪器工作模式</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>选择存储模式</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>选择电源模式</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>选择报警通知</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>选择启动触发</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>配置启动触发</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>记录仪自动开始日期</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>记录仪自动开始时间</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>高于数值时开始记录</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>低于数值时开始记录</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>设置时间</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>选择停止触发</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>配置停止触发</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>持续时间后停止记录（最长 150 h）</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>记录仪自动停止日期</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>记录仪自动停止时间</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>高于数值时停止记录</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>低于数值时停止记录</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>标题不能为空</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>测量数据</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DbActionsPage</name>
    <message>
        <source>Do you really want to overwrite current database?</source>
        <translation>确实要覆盖当前数据库吗？</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>正在导入 %1</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>文件格式错误</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>未找到数据库文件，或数据库文件后缀不正确 (*.db)！</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>正在导出 %1</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>请以正确的后缀 (*.db) 导出 Tamvorin.db！</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>正在导入…</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>未找到数据库文件，或 CSV 模板文件后缀不正确 (*.csv)！</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>请以正确的后缀 (*.csv) 导出 CSV 模板！</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>数据库文件导入成功！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>无法导入数据库文件！</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>数据库文件导出成功！</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>无法导出数据库文件！</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>已成功从 CSV 导入数据！</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>CSV 模板文件导出成功！</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>无法导出 CSV 模板文件！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>选择数据库文件 (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>选择 CSV 模板文件 (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>从其他 Tamvorin proof 安装导入数据库或向其分享数据库</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>数据库文件状态</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>从 CSV 文件导入数据库</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>导入 CSV</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>分享 *.csv 模板</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV 文件</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>数据库不可用。</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>找不到文件。</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>文件标题行下方没有数据集。</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>无法保存数据集 %1。未导入任何内容。</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>已导入数据集 %1/%2</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>无法存储导入的数据集。未导入任何内容。</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>另一个导入仍在进行。</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>未选择目标文件。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>无法写入当前数据库的备份。未导入任何内容。</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 不是本程序的数据库。</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>找不到数据库文件。</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>当前数据库正被其他程序使用。</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>无法替换当前数据库。</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>无法打开恢复的数据库。</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 不是本程序的数据库：缺少 %2。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>搜索仪器</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>重置连接</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>显示仪器信息</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>仪器信息</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>找到的仪器</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>使用 BLE 的测量仪器必须先在 Windows 蓝牙设置中配对</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>无仪器</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>显示帮助</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>状态日志</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>状态日志为空。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>测量仪器</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>选择仪器</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>仪器信息</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>仪器名称</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Invalid entry</source>
        <translation>无效条目</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>正在等待 SkarVeth 存储</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>在 DORVANTIX V1 上请先在存储菜单中导出数据库</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>输入要搜索的条目名称</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>仪器存储块：</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>小程序就绪后才能导出 CSV 文件。</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>无法将 CSV 文件写入 %1。</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>仪器存储数据</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>记录的测量数据 %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DownloadDialog</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>正在下载。请勿关闭对话框。</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>正在检查下载</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>正在下载 </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>当前下载</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ExportService</name>
    <message>
        <source>report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Failed to prepare measurement data</source>
        <translation>准备测量数据失败</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>小程序控制器不可用</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>图表 %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>导出失败：</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>下载地址无效：%1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>拒绝通过不安全连接下载：%1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>未指定目标文件</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>文件 %1 已存在</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>下载已取消</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>%1 处的文件大于 %2 字节</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>服务器对 %2 的响应为 %1</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>未选择固件文件。</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>固件文件 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 不是固件文件。</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>固件文件 %1 为空。</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>无法读取固件文件 %1。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>无法启动文件管理器“%1”。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>要保存的文件不存在。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>无法将文件复制到 %1。</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>无法将文件保存为 %1。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>选择条目或输入文本</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>编辑数据字段</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>标题不能为空</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>数字格式无效</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>输入的文本过长</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>此处不可更改</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>固件更新仍在进行。</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>无法启动烧录工具 %1：%2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>烧录工具意外结束。</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>烧录工具结束，代码 %1。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>固件更新仍在进行。</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>驱动器 %1 未被确认为仪器的存储器。</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>无法清空临时文件夹 %1。</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>正在将固件包文件解压到临时文件夹…</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>无法启动解压工具 %1：%2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>解压工具意外结束。</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>解压工具结束，代码 %1。</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>固件信息：</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>正在将固件包文件复制到仪器存储器…</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>固件包包含链接或其文件夹之外的条目：%1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>未能将所有固件包文件复制到仪器存储器。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>固件列表过大。</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>固件列表未包含固件文件。</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>固件列表未指定有效的固件文件。</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>无法读取固件列表。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>未指定图片文件名。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; 不是普通文件名；图片未保存。</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>未指定图片 &quot;%1&quot; 的文件夹。</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>没有可保存为 &quot;%1&quot; 的图片。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; 不是已知的图片格式。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>加载图片</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>拍摄图片</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>确实要删除当前客户吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>添加新测量地点前，请填写所有必填信息！</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>报告中每个字段最多可容纳 %1 个字符。</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>地点 %1 已更新！</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>地点 %1 已添加！</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>请确保已选择客户！</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>确实要覆盖当前地点吗？</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>已选择建筑 %2 中的单元 %1！</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>选择测量地点</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>确实要删除当前地点吗？</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>无法保存地点。</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>无法保存对地点的更改。</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>无法删除地点。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>正在启动远程显示程序…</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>正在连接远程显示程序…</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>未设置远程显示程序。</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>未找到远程显示程序“%1”。</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>无法启动远程显示程序：%1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>远程显示程序无响应。</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>远程显示程序已结束。</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>与远程显示程序的连接已断开。</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>无法设置远程显示的图像存储器。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>无法保存测量：没有数据库。</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>无法保存测量：数据库未打开。</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>无法将测量保存到数据库。</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>无法将测量保存到数据库：%1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>无法保存测量：无法将文件 %1 复制到其文件夹 (%2)。</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>无法从数据库删除测量。</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>无法保存测量：无法准备其报告 (%1)。</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>无法将测量保存到数据库：数据库所在磁盘已满。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>未指定文件</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>测试结果</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>没有测量图表</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>添加客户签名</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>测量点</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>已为新测量选择测量点！</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>签名并分享</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>工单</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>地点名称</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>处理完成</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>测量已添加到工单！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>需要签名，但分享页面不可用</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>自动启动</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>请填写有效的客户信息！</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>已添加新客户！</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>当前客户已更新！</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>无法保存客户！</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>工单</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>添加工单</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>请填写有效的项目地点信息！</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>已添加新项目地点！</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>当前项目地点已更新！</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>无法保存项目地点！</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>请填写有效的测量点信息！</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>已添加新测量点！</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>当前测量点已更新！</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>无法保存测量点！</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>请填写有效的工单信息！</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>已添加新工单！</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>当前工单已更新！</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>无法保存工单！</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>已选房间：%1，已选测量点：%2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>可用测量：%1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>没有可用测量</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>未选择客户。请先添加或选择客户。</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>未选择地点。请先添加或选择地点。</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>为当前工单选择测量点：%1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>为下一次测量选择测量点。</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>building</source>
        <translation>建筑</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>楼层</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>测量点</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>搜索工单</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>搜索地点</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>搜索房间</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>待测量</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>请填写有效的房间信息！</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>已添加新房间！</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>当前房间已更新！</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>无法保存房间！</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>测量点</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>是否删除当前客户及所有相关的工单、地点、房间和测量点？</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>所选地点</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>是否删除当前地点及所有相关的房间和测量点？</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>是否删除当前工单及其对地点、房间和测量点的所有引用？</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>未选择房间。请先添加或选择房间。</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>可用测量点</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>是否删除当前测量点？</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>项目管理说明</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>项目管理说明</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. 创建新客户</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>添加新客户</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. 为客户添加地点/建筑</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>为地点添加房间和测量点</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. 为所选客户创建工单</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>选择测量点（可用“复选框”按钮选择所有测量点</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>用“保存”按钮保存测量点选择</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>创建工单</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. 启动 Pyrovane R2/R2x 测量小程序</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. 进行测量</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>在弹出窗口中选择客户</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>单击“工单”并选择刚创建的工单</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>选择测量点并进行测量</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. 保存并完成测量</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>选择测试结果，添加备注或照片</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>用“添加”将测量添加到项目</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>用“保存”保存测量</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>用“下一个”进入下一测量点的下一次测量</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>用“签名并分享”完成工单，并以完整的 PDF 测量报告分享测量</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>添加和编辑客户、地点、房间和测量点</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>生成工单，然后为工单分配地点、房间及相应的测量点</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>启动所需的测量小程序</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>小程序启动后，在弹出窗口中选择本次测量的测量点</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>导出失败：</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>导出成功完成</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>正在导出项目数据…</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>编辑客户</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>编辑工单</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>编辑地点</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>编辑房间</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>编辑测量点</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>测量详情</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>是否将测量点选择保存到当前工单？</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>是否清除当前工单中的测量点选择？</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>是否删除当前房间及所有相关测量点？</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>工单报告</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>未选择工单</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>没有可导出的测量</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>项目信息</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>无法保存工单。</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>无法保存项目地点。</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>无法保存房间。</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>无法保存测量点。</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>无法保存对工单的更改。</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>无法保存对项目地点的更改。</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>无法保存对房间的更改。</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>无法保存对测量点的更改。</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>无法删除工单。</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>无法删除项目地点。</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>无法删除测量点。</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>无法删除房间。</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>无法删除项目记录。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::RawDataView</name>
    <message>
        <source>Raw data</source>
        <translation>原始数据</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>仪器特定数据</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>服务原因</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>服务请求</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>服务数据</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Share all</source>
        <translation>全部分享</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>新测量</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>最大测量数</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>已达到保存测量的最大允许数量 (%1)！是否清除当前保存的测量？</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>确实要删除所有测量吗？</translation>
    </message>
    <message>
        <source>report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>测量进行中</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>确实要分享未完成的测量结果吗？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>导出失败：</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>确实要创建新测量吗？当前测量尚未保存！</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>确实要创建新测量吗？</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>正在将所有测量导出为 PDF</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>正在将当前测量导出为 PDF</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>导出格式：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>导出成功完成</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>导出进度：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>PDF 名称</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>PDF 导出已取消</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>输入所需的 PDF 文件名（不含 .pdf 后缀）</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>文件名不能包含以下任何字符：</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>无法加载图片。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>无法从屏幕获取签名。</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>请将设备转为横屏以创建签名</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::StatusView</name>
    <message>
        <source>%1: </source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source> %1:</source>
        <translation> %1：</translation>
    </message>
    <message>
        <source> %1...</source>
        <translation> %1…</translation>
    </message>
    <message>
        <source> %1.</source>
        <translation> %1。</translation>
    </message>
    <message numerus="yes">
        <source>Received %n byte(s)</source>
        <translation>
            <numerusform>已接收 %n 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>已接收/已请求的数据包：%1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation>失败（错误：%1）。</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation>成功。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TightnessAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerDialog</name>
    <message>
        <source>Set Time</source>
        <translation>设置时间</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>更改单位</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>更改单位将重置测量数据。</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WizardExpert</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
</context>
</TS>
