"""The alert texts, and the number words of the parental gate, in every language that the package covers."""

from .information import SITE
from .markup import document, element

LOCALES = {
    "us": "en_US", "qe": "en_GB", "epo": "pt_PT", "bpo": "pt_BR", "fr": "fr_FR", "de": "de_DE", "it": "it_IT",
    "cs": "es_ES", "laam": "es_US", "ja": "ja_jp", "zh": "zh_cn",
}

ENGLISH = {
    "ok": "OK",
    "cancel": "Cancel",
    "close": "Close",
    "moreinfo": "More Info",
    "internetunreachabletitle": "Internet Unreachable",
    "internetunreachablemessage": "An internet connection is required to view this content.",
    "internettimedout": "Internet connection timed out.",
    "notenoughspace": "Not Enough Storage for updates.",
    "incompleteerror": "Download incomplete",
    "accesserror": "Error accessing updates",
    "camera": "The camera has been disabled for this app. Tap OK to go to Settings to enable it.",
    "gestures": "To prevent your child from \naccidently exiting this app while \n"
                'swiping, go to Settings and turn OFF \n"Multitasking Gestures"',
    "digits": "ZERO ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE",
}

PORTUGUESE = {
    "ok": "OK",
    "cancel": "Cancelar",
    "close": "Fechar",
    "moreinfo": "Mais informações",
    "internetunreachabletitle": "Sem ligação à Internet",
    "internetunreachablemessage": "É necessária uma ligação à Internet para ver este conteúdo.",
    "internettimedout": "A ligação à Internet expirou.",
    "notenoughspace": "Não há espaço suficiente para as atualizações.",
    "incompleteerror": "Transferência incompleta",
    "accesserror": "Erro ao aceder às atualizações",
    "camera": "A câmara está desativada para esta aplicação. Toque em OK para a ativar nas Definições.",
    "gestures": 'Para que a criança não saia da aplicação sem querer, desative "Gestos multitarefa" nas Definições.',
    "digits": "ZERO UM DOIS TRÊS QUATRO CINCO SEIS SETE OITO NOVE",
}

BRAZILIAN = PORTUGUESE | {
    "internetunreachabletitle": "Sem conexão com a Internet",
    "internetunreachablemessage": "É preciso ter uma conexão com a Internet para ver este conteúdo.",
    "internettimedout": "A conexão com a Internet expirou.",
    "incompleteerror": "Download incompleto",
    "accesserror": "Erro ao acessar as atualizações",
    "camera": "A câmera está desativada para este aplicativo. Toque em OK para ativá-la nos Ajustes.",
    "gestures": 'Para que a criança não saia do aplicativo sem querer, desative "Gestos multitarefa" nos Ajustes.',
}

FRENCH = {
    "ok": "OK",
    "cancel": "Annuler",
    "close": "Fermer",
    "moreinfo": "En savoir plus",
    "internetunreachabletitle": "Internet inaccessible",
    "internetunreachablemessage": "Une connexion Internet est nécessaire pour afficher ce contenu.",
    "internettimedout": "Le délai de connexion à Internet est dépassé.",
    "notenoughspace": "Espace insuffisant pour les mises à jour.",
    "incompleteerror": "Téléchargement incomplet",
    "accesserror": "Impossible d'accéder aux mises à jour",
    "camera": "L'appareil photo est désactivé pour cette application. Touchez OK pour l'activer dans les Réglages.",
    "gestures": "Pour que votre enfant ne quitte pas l'application par mégarde, désactivez « Gestes multitâches » "
                "dans les Réglages.",
    "digits": "ZÉRO UN DEUX TROIS QUATRE CINQ SIX SEPT HUIT NEUF",
}

GERMAN = {
    "ok": "OK",
    "cancel": "Abbrechen",
    "close": "Schließen",
    "moreinfo": "Weitere Infos",
    "internetunreachabletitle": "Keine Internetverbindung",
    "internetunreachablemessage": "Für diesen Inhalt ist eine Internetverbindung erforderlich.",
    "internettimedout": "Zeitüberschreitung bei der Internetverbindung.",
    "notenoughspace": "Nicht genügend Speicherplatz für Updates.",
    "incompleteerror": "Download unvollständig",
    "accesserror": "Fehler beim Zugriff auf Updates",
    "camera": "Die Kamera ist für diese App deaktiviert. Tippen Sie auf OK, um sie in den Einstellungen zu aktivieren.",
    "gestures": "Damit Ihr Kind die App nicht versehentlich verlässt, schalten Sie in den Einstellungen "
                "„Multitasking-Gesten“ aus.",
    "digits": "NULL EINS ZWEI DREI VIER FÜNF SECHS SIEBEN ACHT NEUN",
}

ITALIAN = {
    "ok": "OK",
    "cancel": "Annulla",
    "close": "Chiudi",
    "moreinfo": "Altre informazioni",
    "internetunreachabletitle": "Internet non raggiungibile",
    "internetunreachablemessage": "Per vedere questo contenuto è necessaria una connessione a Internet.",
    "internettimedout": "La connessione a Internet è scaduta.",
    "notenoughspace": "Spazio insufficiente per gli aggiornamenti.",
    "incompleteerror": "Download incompleto",
    "accesserror": "Errore di accesso agli aggiornamenti",
    "camera": "La fotocamera è disattivata per questa app. Tocca OK per attivarla nelle Impostazioni.",
    "gestures": "Per evitare che il bambino esca dall'app per sbaglio, disattiva «Gesti multitasking» nelle "
                "Impostazioni.",
    "digits": "ZERO UNO DUE TRE QUATTRO CINQUE SEI SETTE OTTO NOVE",
}

SPANISH = {
    "ok": "Aceptar",
    "cancel": "Cancelar",
    "close": "Cerrar",
    "moreinfo": "Más información",
    "internetunreachabletitle": "Sin conexión a Internet",
    "internetunreachablemessage": "Se necesita una conexión a Internet para ver este contenido.",
    "internettimedout": "Se ha agotado el tiempo de espera de la conexión.",
    "notenoughspace": "No hay espacio suficiente para las actualizaciones.",
    "incompleteerror": "Descarga incompleta",
    "accesserror": "Error al acceder a las actualizaciones",
    "camera": "La cámara está desactivada para esta aplicación. Toca Aceptar para activarla en Ajustes.",
    "gestures": "Para que tu peque no salga de la aplicación sin querer, desactiva «Gestos multitarea» en Ajustes.",
    "digits": "CERO UNO DOS TRES CUATRO CINCO SEIS SIETE OCHO NUEVE",
}

LATIN_AMERICAN = SPANISH | {
    "internettimedout": "Se agotó el tiempo de espera de la conexión.",
    "camera": "La cámara está desactivada para esta aplicación. Toca Aceptar para activarla en Configuración.",
    "gestures": 'Para que tu peque no salga de la aplicación sin querer, desactiva "Gestos multitarea" en '
                "Configuración.",
}

# Young children learn the everyday characters for numbers early, so these two gates spell them differently.
JAPANESE = {
    "ok": "OK",
    "cancel": "キャンセル",
    "close": "閉じる",
    "moreinfo": "詳細",
    "internetunreachabletitle": "インターネットに接続できません",
    "internetunreachablemessage": "このコンテンツを表示するにはインターネット接続が必要です。",
    "internettimedout": "インターネット接続がタイムアウトしました。",
    "notenoughspace": "アップデートに必要な空き容量がありません。",
    "incompleteerror": "ダウンロードが完了しませんでした",
    "accesserror": "アップデートにアクセスできません",
    "camera": "このアプリではカメラが無効になっています。OKをタップして、設定で有効にしてください。",
    "gestures": "お子さまが誤ってアプリを終了しないように、設定で「マルチタスク用ジェスチャ」をオフにしてください。",
    "digits": "ゼロ イチ ニ サン ヨン ゴ ロク ナナ ハチ キュウ",
}

CHINESE = {
    "ok": "确定",
    "cancel": "取消",
    "close": "关闭",
    "moreinfo": "更多信息",
    "internetunreachabletitle": "无法连接互联网",
    "internetunreachablemessage": "需要连接互联网才能查看此内容。",
    "internettimedout": "互联网连接超时。",
    "notenoughspace": "存储空间不足，无法更新。",
    "incompleteerror": "下载未完成",
    "accesserror": "获取更新时出错",
    "camera": "此应用的相机已停用。请轻点“确定”，前往“设置”启用。",
    "gestures": "为防止孩子误退出此应用，请在“设置”中关闭“多任务手势”。",
    "digits": "零 壹 贰 叁 肆 伍 陆 柒 捌 玖",
}

TEXTS = {
    "us": ENGLISH, "qe": ENGLISH, "epo": PORTUGUESE, "bpo": BRAZILIAN, "fr": FRENCH, "de": GERMAN, "it": ITALIAN,
    "cs": SPANISH, "laam": LATIN_AMERICAN, "ja": JAPANESE, "zh": CHINESE,
}


def _strings(language, site):
    strings = dict(TEXTS[language], adurl=f"{site}/{LOCALES[language]}/GamesandActivities/AppsPage/index.html")
    digits = strings.pop("digits").split()
    return strings | {f"number{digit}": word for digit, word in enumerate(digits)}


def alerts_file(site=SITE):
    """The text of assets/alerts.xml, with the apps pages on `site`."""
    by_language = {language: _strings(language, site) for language in TEXTS}
    return document(element("data", [
        element("strings", [element("string", texts[key], lang=code) for code, texts in by_language.items()], id=key)
        for key in by_language["us"]
    ]))
