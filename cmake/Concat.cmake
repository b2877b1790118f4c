# cmake -DOUT=<file> -DINPUTS=<a;b;...> -P Concat.cmake : writes the inputs one after another into OUT.
file(WRITE ${OUT} "")
foreach(in IN LISTS INPUTS)
  file(READ ${in} text)
  file(APPEND ${OUT} "${text}")
endforeach()
