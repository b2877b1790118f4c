// Keeps the library non-empty until its classes land.
namespace zantor { int toolkit_widgetsAnchor = 0; }
