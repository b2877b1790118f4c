// Keeps the library non-empty until its classes land.
namespace zantor { int storeAnchor = 0; }
