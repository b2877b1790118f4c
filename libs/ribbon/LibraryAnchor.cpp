// Keeps the library non-empty until its classes land.
namespace zantor { int libs_ribbonAnchor = 0; }
