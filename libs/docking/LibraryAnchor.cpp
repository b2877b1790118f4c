// Keeps the library non-empty until its classes land.
namespace zantor { int libs_dockingAnchor = 0; }
