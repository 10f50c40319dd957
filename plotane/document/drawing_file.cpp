/*
 * Turns drawings into file bytes and back, and wraps file reading and writing with French
 * messages. Reading copies modele, resets the copy with ReinitialiserDessin, and fills it with
 * LecteurDessin. LireDessin turns a FormatIncorrect exception into its ErreurLecture.
 * OuvrirFichierDessin first reads the whole file with a size limit. Writing builds the bytes with
 * Ecrivain, then hands them to WriteFileAtomically. File system errors are turned into a short
 * reason by Raison.
 */
#include "plotane/document/drawing_file.h"

#include "platform/files/atomic_write.h"
#include "platform/files/read_file.h"
#include "platform/text/utf8.h"
#include "plotane/document/layout_reader.h"
#include "plotane/document/layout_writer.h"
#include "plotane/document/nouveau_dessin.h"

namespace plotane::document {

namespace {

// A path as a message shows it: valid UTF-8 without control characters.
std::string NomAffiche(const std::filesystem::path& chemin) {
    // The path is passed through PrintableUtf8 and put between French guillemets.
    return "« " + platform::PrintableUtf8(chemin.string()) + " »";
}

std::string Raison(std::error_code erreur) {
    // Only these five error codes have a reason of their own; any other code reads as an
    // input-output error.
    if (erreur == std::errc::no_such_file_or_directory) return "le fichier n'existe pas";
    if (erreur == std::errc::permission_denied) return "accès refusé";
    if (erreur == std::errc::is_a_directory) return "c'est un dossier";
    if (erreur == std::errc::no_space_on_device) return "le disque est plein";
    if (erreur == std::errc::read_only_file_system) return "le disque est protégé en écriture";
    return "erreur d'entrée-sortie";
}

} // namespace

std::string EcrireDessin(const Dessin& dessin) {
    return Ecrivain(dessin).Ecrire();
}

std::optional<ErreurLecture> LireDessin(std::string_view octets, Dessin& dessin) {
    try {
        // Only FormatIncorrect is caught here; any other exception passes out of this function.
        LecteurDessin(octets, dessin).Lire();
    } catch (const FormatIncorrect& refus) {
        return refus.Erreur();
    }
    return std::nullopt;
}

std::variant<Dessin, ErreurLecture> DessinDepuisOctets(std::string_view octets,
                                                       const Dessin& modele) {
    Dessin dessin = modele;
    // Whatever ReinitialiserDessin leaves unchanged is taken from modele.
    ReinitialiserDessin(dessin);
    // On a refusal the half-read copy is dropped and only the error is returned.
    if (auto erreur = LireDessin(octets, dessin)) return *std::move(erreur);
    return dessin;
}

std::variant<Dessin, std::string> OuvrirFichierDessin(const std::filesystem::path& chemin,
                                                      const Dessin& modele) {
    const std::string nom = NomAffiche(chemin);
    const platform::FileReadResult fichier = platform::ReadWholeFile(chemin, kTailleFichierMax);
    if (!fichier.bytes) {
        // ReadWholeFile is given kTailleFichierMax (2^30 bytes), and this error gets its own
        // sentence.
        if (fichier.error == std::errc::file_too_large)
            return "Le fichier " + nom + " est trop grand pour être un dessin.";
        return "Le fichier " + nom + " n'a pas pu être lu : " + Raison(fichier.error) + ".";
    }
    auto lu = DessinDepuisOctets(*fichier.bytes, modele);
    if (auto* erreur = std::get_if<ErreurLecture>(&lu))
        return "Le fichier " + nom + " n'est pas un dessin lisible. " + erreur->Texte();
    // The drawing is moved out of the variant rather than copied.
    return std::get<Dessin>(std::move(lu));
}

std::optional<std::string> EnregistrerFichierDessin(const std::filesystem::path& chemin,
                                                    const Dessin& dessin) {
    const platform::FileWriteResult resultat =
        platform::WriteFileAtomically(chemin, EcrireDessin(dessin));
    if (resultat.ok()) return std::nullopt;
    return "Le dessin n'a pas pu être enregistré dans le fichier " + NomAffiche(chemin) + " : " +
           Raison(resultat.error) + ".";
}

} // namespace plotane::document
