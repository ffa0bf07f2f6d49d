# bash completion for plavora-mjere: its options and files.
_plavora_mjere() {
  local cur prev words cword split
  _init_completion -s || return

  # An option's value is a number or a length: nothing to offer; a reader by its name.
  case $prev in
    --linija | --ref | --duzina | --mjerilo | --velicina) return ;;
    --slika)
      _filedir 'png|svg|pdf'
      return
      ;;
    --format)
      mapfile -t COMPREPLY < <(compgen -W 'auto plt hpgl' -- "$cur")
      return
      ;;
  esac
  # --linija=2 is one word; after "--format=" the reader is offered above.
  $split && return

  # After "--" every argument is a file; an option's value is never that "--".
  local i
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      --linija | --ref | --duzina | --mjerilo | --format | --slika | --velicina) ((i++)) ;;
      --) _filedir; return ;;
    esac
  done

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W '--json --csv --tjemena --linija --ref --duzina
      --mjerilo --slika --velicina --format --help -h --version -V --' -- "$cur")
    return
  fi
  _filedir
}
complete -F _plavora_mjere plavora-mjere
