# The Chinese catalogue, released by lrelease into bin/Zantor_zh_CN.qm, and Qt's own Chinese texts
# (Debian's qt6-translations-l10n) copied beside it as bin/qtbase_zh_CN.qm: the program loads both
# from its working folder when the registry's "Lang" is "cn".
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(ZANTOR_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH "Folder of Qt's own .qm files")
set(zantor_catalogue ${CMAKE_SOURCE_DIR}/res/translations/Zantor_zh_CN.ts)
add_custom_command(OUTPUT ${ZANTOR_RUNTIME_DIR}/Zantor_zh_CN.qm
  COMMAND Qt6::lrelease -silent ${zantor_catalogue} -qm ${ZANTOR_RUNTIME_DIR}/Zantor_zh_CN.qm
  DEPENDS ${zantor_catalogue}
  COMMENT "Releasing the Chinese catalogue"
  VERBATIM)
add_custom_command(OUTPUT ${ZANTOR_RUNTIME_DIR}/qtbase_zh_CN.qm
  COMMAND ${CMAKE_COMMAND} -E copy ${ZANTOR_QT_TRANSLATIONS_DIR}/qtbase_zh_CN.qm ${ZANTOR_RUNTIME_DIR}/qtbase_zh_CN.qm
  DEPENDS ${ZANTOR_QT_TRANSLATIONS_DIR}/qtbase_zh_CN.qm
  COMMENT "Copying Qt's Chinese texts"
  VERBATIM)
add_custom_target(zt_translations ALL
  DEPENDS ${ZANTOR_RUNTIME_DIR}/Zantor_zh_CN.qm ${ZANTOR_RUNTIME_DIR}/qtbase_zh_CN.qm)
