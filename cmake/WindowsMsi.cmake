# Writes the WiX source of the Windows installer for the program folder STAGE (what
# `cmake --install` lays out there) and builds it with wixl (Debian's msitools):
#   cmake -DSTAGE=... -DWXS=... -DMSI=... -DVERSION=1.0.0.0 -DICON=... -DWIXL=... -P WindowsMsi.cmake
# Per machine into Program Files\Valmor software\Sekvora, a Start-menu shortcut with the icon, an
# entry under the installed programs with the version and the company; a later version
# replaces an earlier one in place (one upgrade code, a product code of each build), and an
# uninstall removes every file, folder, shortcut and registry value it made.
cmake_minimum_required(VERSION 3.25)
foreach(variable STAGE WXS MSI VERSION ICON WIXL)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "WindowsMsi.cmake needs -D${variable}=...")
  endif()
endforeach()

# Fixed for good: every version of Sekvora shares it, so that a later one upgrades an earlier.
set(upgrade_code 6A3E9C2B-54D1-4F0B-9E1A-5B7C2D8F4E10)
# Component codes follow from the file's path: the same file keeps its code across versions.
set(namespace 2F1B6C4D-8E3A-4B7F-A5D9-0C6E1F2A3B4D)

file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
if(NOT "sekvora.exe" IN_LIST files)
  message(FATAL_ERROR "${STAGE} holds no sekvora.exe")
endif()

function(xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(id_of out prefix text)
  string(MAKE_C_IDENTIFIER "${text}" id)
  string(SHA1 hash "${text}")
  string(SUBSTRING ${hash} 0 8 hash)
  set(${out} "${prefix}_${id}_${hash}" PARENT_SCOPE)
endfunction()

get_filename_component(wxs_dir ${WXS} DIRECTORY)
file(COPY_FILE ${ICON} ${wxs_dir}/sekvora.ico ONLY_IF_DIFFERENT)

# The folders, each with its files, nested as on disk.
set(directories "")
foreach(file IN LISTS files)
  get_filename_component(dir ${file} DIRECTORY)
  while(dir)
    list(APPEND directories ${dir})
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES directories)
list(SORT directories)

set(component_refs "")
function(write_folder out dir indent)
  set(text "")
  foreach(file IN LISTS files)
    get_filename_component(file_dir "${file}" DIRECTORY)
    if(NOT "${file_dir}" STREQUAL "${dir}")
      continue()
    endif()
    get_filename_component(name "${file}" NAME)
    id_of(component c "${file}")
    id_of(file_id f "${file}")
    if(file STREQUAL "sekvora.exe")
      set(file_id sekvora.exe)
    endif()
    string(UUID guid NAMESPACE ${namespace} NAME "${file}" TYPE SHA1 UPPER)
    # wixl takes the sources relative to the folder it runs in, that of the WiX source.
    file(RELATIVE_PATH source "${wxs_dir}" "${STAGE}/${file}")
    xml_escape(source "${source}")
    xml_escape(name "${name}")
    string(APPEND text "${indent}<Component Id=\"${component}\" Guid=\"${guid}\" Win64=\"yes\">\n")
    string(APPEND text "${indent}  <File Id=\"${file_id}\" Name=\"${name}\" Source=\"${source}\" KeyPath=\"yes\"/>\n")
    string(APPEND text "${indent}</Component>\n")
    string(APPEND component_refs "      <ComponentRef Id=\"${component}\"/>\n")
  endforeach()
  foreach(sub IN LISTS directories)
    get_filename_component(parent "${sub}" DIRECTORY)
    if(NOT "${parent}" STREQUAL "${dir}")
      continue()
    endif()
    get_filename_component(name "${sub}" NAME)
    id_of(sub_id d "${sub}")
    xml_escape(name "${name}")
    write_folder(sub_text "${sub}" "${indent}  ")
    string(APPEND text "${indent}<Directory Id=\"${sub_id}\" Name=\"${name}\">\n${sub_text}${indent}</Directory>\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
  set(component_refs "${component_refs}" PARENT_SCOPE)
endfunction()
write_folder(folder_text "" "            ")

string(UUID shortcut_guid NAMESPACE ${namespace} NAME "start menu shortcut" TYPE SHA1 UPPER)
file(WRITE ${WXS} "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Product Id=\"*\" Name=\"Sekvora\" Language=\"1029\" Codepage=\"1250\" Version=\"${VERSION}\"
           Manufacturer=\"Valmor software\" UpgradeCode=\"${upgrade_code}\">
    <Package InstallerVersion=\"500\" Compressed=\"yes\" InstallScope=\"perMachine\" Languages=\"1029\"
             SummaryCodepage=\"1250\"
             Manufacturer=\"Valmor software\" Description=\"Sekvora ${VERSION}\"
             Comments=\"Deductions from a net monthly wage in Czech enforcement proceedings\"/>
    <MajorUpgrade DowngradeErrorMessage=\"A newer version of Sekvora is already installed.\"/>
    <Media Id=\"1\" Cabinet=\"sekvora.cab\" EmbedCab=\"yes\"/>
    <Icon Id=\"sekvora.ico\" SourceFile=\"sekvora.ico\"/>
    <Property Id=\"ARPPRODUCTICON\" Value=\"sekvora.ico\"/>
    <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"ProgramFiles64Folder\">
        <Directory Id=\"CompanyFolder\" Name=\"Valmor software\">
          <Directory Id=\"INSTALLDIR\" Name=\"Sekvora\">
${folder_text}          </Directory>
        </Directory>
      </Directory>
      <Directory Id=\"ProgramMenuFolder\">
        <Component Id=\"StartMenuShortcut\" Guid=\"${shortcut_guid}\" Win64=\"yes\">
          <Shortcut Id=\"SekvoraShortcut\" Name=\"Sekvora\" Description=\"Deductions from a net monthly wage\"
                    Target=\"[INSTALLDIR]sekvora.exe\" WorkingDirectory=\"INSTALLDIR\"
                    Icon=\"sekvora.ico\" IconIndex=\"0\"/>
          <RegistryValue Root=\"HKLM\" Key=\"Software\\Valmor software\\Sekvora\" Name=\"StartMenuShortcut\"
                         Type=\"integer\" Value=\"1\" KeyPath=\"yes\"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id=\"Sekvora\" Title=\"Sekvora\" Level=\"1\">
${component_refs}      <ComponentRef Id=\"StartMenuShortcut\"/>
    </Feature>
  </Product>
</Wix>
")
execute_process(COMMAND ${WIXL} -a x64 -o ${MSI} ${WXS} WORKING_DIRECTORY ${wxs_dir}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wixl failed on ${WXS}")
endif()
