# Installing and the Debian package. The programs go to bin/ (app/ and tools/ say so), their
# data to share/kyp/, where they look for it relative to themselves; `cpack -G DEB` in the
# build folder makes kyp-viewer_VERSION_ARCH.deb with the same layout under /usr.

install(FILES ${PROJECT_SOURCE_DIR}/report/KYP.rav DESTINATION share/kyp)
# A copy of the built-in limit sets, for a user to start a ~/.config/kyp/limits.json from.
install(FILES ${PROJECT_SOURCE_DIR}/tables/limits_generale.json DESTINATION share/kyp)

# Man pages and the changelog, compressed as Debian keeps them; -n leaves the name and time
# out, so that a rebuild gives the same bytes.
set(kyp_compressed)
function(kyp_compress source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/doc
    COMMAND gzip -9 -n -c ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
  set(kyp_compressed ${kyp_compressed} ${output} PARENT_SCOPE)
endfunction()

set(kyp_man_pages)
foreach(page kyp-export.1 kyp-export-pdf.1 kyp-viewer.1)
  kyp_compress(${PROJECT_SOURCE_DIR}/docs/man/${page} ${PROJECT_BINARY_DIR}/doc/${page}.gz)
  list(APPEND kyp_man_pages ${PROJECT_BINARY_DIR}/doc/${page}.gz)
endforeach()
install(FILES ${kyp_man_pages} DESTINATION share/man/man1)

# The changelog's latest entry names the version being packaged.
file(READ ${PROJECT_SOURCE_DIR}/docs/changelog kyp_changelog_top LIMIT 200)
string(FIND "${kyp_changelog_top}" "kyp-viewer (${PROJECT_VERSION}) " kyp_changelog_at)
if(NOT kyp_changelog_at EQUAL 0)
  message(AUTHOR_WARNING "docs/changelog has no entry for version ${PROJECT_VERSION} at its top")
endif()
kyp_compress(${PROJECT_SOURCE_DIR}/docs/changelog ${PROJECT_BINARY_DIR}/doc/changelog.gz)
add_custom_target(kyp_compressed_docs ALL DEPENDS ${kyp_compressed})

set(kyp_doc_folder share/doc/kyp-viewer)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/copyright
              ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${kyp_doc_folder})
# The README links to these.
install(FILES ${PROJECT_SOURCE_DIR}/docs/kyp-export.schema.json ${PROJECT_SOURCE_DIR}/docs/limits.md
              ${PROJECT_SOURCE_DIR}/docs/report-definition.md
        DESTINATION ${kyp_doc_folder}/docs)

set(KYP_PACKAGE_MAINTAINER "KYP viewer developers <kyp-viewer@example.org>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kyp-viewer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KYP viewer developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for the datalogger of KYP signal-level meters")
# Lines of at most 80 characters, as dpkg shows them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "kyp-viewer imports the datalogger that a FELDATOR KYP TV and satellite\n"
  "signal-level meter writes on its memory card and shows its groups, programs,\n"
  "points and measurements: the measured values judged against limit sets, the\n"
  "spectrum, the sync line and the picture. It prints or saves as PDF a report\n"
  "of the chosen groups.\n"
  "\n"
  "kyp-export prints the same import as JSON or CSV, or writes the report as\n"
  "PDF, without a window.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KYP_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are those of the shared libraries the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not among them: the Wayland platform, and Qt's Italian texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
