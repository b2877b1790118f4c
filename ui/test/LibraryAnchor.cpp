// Keeps the library non-empty until its classes land.
namespace zantor { int testPagesAnchor = 0; }
