<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>AdjustPage</name>
    <message>
        <source> Initialiser</source>
        <translation> Initialize</translation>
    </message>
    <message>
        <source>Initialise le tableau en copiant la solution de la page précédente. Tous les ajustements seront perdus.</source>
        <translation>Initializes the table by copying the solution of the previous page. All adjustments will be lost.</translation>
    </message>
    <message>
        <source>Scinder</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Scinder la grappe</source>
        <translation>Split the cluster</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Éditer le nom de la grappe</source>
        <translation>Edit the cluster&apos;s name</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Suggérer des noms de grappes</source>
        <translation>Suggest cluster names</translation>
    </message>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Exporter le tableau des grappes ajustées</source>
        <translation>Export the adjusted clusters table</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Imprimer le tableau des grappes ajustées</source>
        <translation>Print the adjusted clusters table</translation>
    </message>
    <message>
        <source>Grappes ajustées</source>
        <translation>Adjusted clusters</translation>
    </message>
    <message>
        <source>Grappe</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Scinder au-dessus</source>
        <translation>Split above</translation>
    </message>
    <message>
        <source>Scinder en dessous</source>
        <translation>Split below</translation>
    </message>
    <message>
        <source>Renommer...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>Suggérer des noms...</source>
        <translation>Suggest names...</translation>
    </message>
    <message>
        <source>Tableau des grappes ajustées et de leurs énoncés</source>
        <translation>Table of the adjusted clusters and their statements</translation>
    </message>
</context>
<context>
    <name>AdjustedTable</name>
    <message>
        <source>Grappe #%1</source>
        <translation>Cluster #%1</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire (périphérique, tube ou socket)</source>
        <translation>it is not a regular file (device, pipe or socket)</translation>
    </message>
</context>
<context>
    <name>AviRecorder</name>
    <message>
        <source>Impossible d&apos;enregistrer la vidéo «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Cannot record the video &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>une image de %1 × %2 pixels ne peut pas être filmée</source>
        <translation>a picture of %1 × %2 pixels cannot be filmed</translation>
    </message>
    <message>
        <source>%1 images par seconde n&apos;est pas une cadence possible</source>
        <translation>%1 frames per second is not a possible rate</translation>
    </message>
    <message>
        <source>FFmpeg n&apos;a pas d&apos;encodeur MJPEG</source>
        <translation>FFmpeg has no MJPEG encoder</translation>
    </message>
    <message>
        <source>FFmpeg n&apos;a pas d&apos;encodeur MPEG-4</source>
        <translation>FFmpeg has no MPEG-4 encoder</translation>
    </message>
    <message>
        <source>erreur FFmpeg %1</source>
        <translation>FFmpeg error %1</translation>
    </message>
</context>
<context>
    <name>BarChart</name>
    <message>
        <source>Concepts</source>
        <translation>Concepts</translation>
    </message>
    <message>
        <source>%1 des concepts</source>
        <translation>%1 of the concepts</translation>
    </message>
</context>
<context>
    <name>CardPrint</name>
    <message>
        <source>le document PDF est incomplet</source>
        <translation>the PDF document is incomplete</translation>
    </message>
    <message>
        <source>Il faut au moins une colonne et une rangée de cartes.</source>
        <translation>At least one column and one row of cards are needed.</translation>
    </message>
    <message>
        <source>Il faut au moins une copie.</source>
        <translation>At least one copy is needed.</translation>
    </message>
    <message>
        <source>La page est trop petite pour %1 × %2 cartes.</source>
        <translation>The page is too small for %1 × %2 cards.</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu commencer&#xa0;: %1</source>
        <translation>Printing could not start: %1</translation>
    </message>
    <message>
        <source>Mise en page des cartes…</source>
        <translation>Laying out the cards…</translation>
    </message>
    <message>
        <source>Impression des pages…</source>
        <translation>Printing the pages…</translation>
    </message>
</context>
<context>
    <name>ChartOutputController</name>
    <message>
        <source>En image bitmap</source>
        <translation>As bitmap</translation>
    </message>
    <message>
        <source>En métafichier</source>
        <translation>As metafile</translation>
    </message>
    <message>
        <source>Copier le graphique</source>
        <translation>Copy the chart</translation>
    </message>
</context>
<context>
    <name>ChartPictures</name>
    <message>
        <source>Impossible d&apos;écrire le fichier %1&#xa0;: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>Images bitmap (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Métafichiers (*.wmf)</source>
        <translation>Metafiles (*.wmf)</translation>
    </message>
    <message>
        <source>Métafichiers améliorés (*.emf)</source>
        <translation>Enhanced metafiles (*.emf)</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Images JPEG (*.jpg)</source>
        <translation>JPEG images (*.jpg)</translation>
    </message>
    <message>
        <source>Images JPEG (*.jpeg)</source>
        <translation>JPEG images (*.jpeg)</translation>
    </message>
    <message>
        <source>l&apos;image est trop grande pour être dessinée</source>
        <translation>the picture is too large to be drawn</translation>
    </message>
    <message>
        <source>Images vectorielles SVG (*.svg)</source>
        <translation>SVG vector images (*.svg)</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Résolution de l&apos;image</source>
        <translation>Image resolution</translation>
    </message>
    <message>
        <source>Résolution (ppp)&#xa0;:</source>
        <translation>Resolution (dpi):</translation>
    </message>
    <message>
        <source>La résolution est un nombre entier de %1 à %2.</source>
        <translation>The resolution is a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>Impression de la page…</source>
        <translation>Printing the page…</translation>
    </message>
    <message>
        <source>Impression du graphique</source>
        <translation>Printing the chart</translation>
    </message>
</context>
<context>
    <name>ChartSettings</name>
    <message>
        <source>Carré</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Cercle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Triangle inversé</source>
        <translation>Down triangle</translation>
    </message>
    <message>
        <source>Hexagone</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>Anneau</source>
        <translation>Donut</translation>
    </message>
    <message>
        <source>Flèche vers le bas</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>Petit point</source>
        <translation>Small dot</translation>
    </message>
</context>
<context>
    <name>ClusterCountGuidePanel</name>
    <message>
        <source>Guide du nombre de grappes</source>
        <translation>Guide to the number of clusters</translation>
    </message>
    <message>
        <source>Pour chaque nombre de grappes, la largeur moyenne des silhouettes et les deux grappes qui se joignent ensuite&#xa0;; choisir une ligne coupe l&apos;arbre en ce nombre de grappes</source>
        <translation>For each number of clusters, the mean silhouette width and the two clusters that join next; choosing a row cuts the tree into that many clusters</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Nombre de grappes</source>
        <translation>Number of clusters</translation>
    </message>
    <message>
        <source>Silhouette</source>
        <translation>Silhouette</translation>
    </message>
    <message>
        <source>Fusion</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Les deux grappes qui se joignent pour passer à une grappe de moins, par les numéros de leurs énoncés</source>
        <translation>The two clusters that join to give one cluster fewer, by the numbers of their statements</translation>
    </message>
    <message>
        <source>Précédent</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Une grappe de plus&#xa0;: défait la dernière fusion</source>
        <translation>One cluster more: undoes the last merge</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Une grappe de moins&#xa0;: fait la fusion suivante</source>
        <translation>One cluster fewer: makes the next merge</translation>
    </message>
    <message>
        <source>Une grappe de moins&#xa0;: les énoncés %1 rejoignent les énoncés %2</source>
        <translation>One cluster fewer: statements %1 join statements %2</translation>
    </message>
    <message>
        <source>Largeur moyenne des silhouettes, de −1 à 1&#xa0;: plus elle est grande, mieux les grappes se détachent les unes des autres</source>
        <translation>Mean silhouette width, from \u22121 to 1: the larger it is, the better the clusters stand apart from one another</translation>
    </message>
</context>
<context>
    <name>ClusterNames</name>
    <message>
        <source>Nom de la grappe</source>
        <translation>Cluster name</translation>
    </message>
    <message>
        <source>Nom&#xa0;:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>ClusterPage</name>
    <message>
        <source>Exécuter</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Nombre de grappes&#xa0;:</source>
        <translation>Number of clusters:</translation>
    </message>
    <message>
        <source>Nombre de grappes</source>
        <translation>Number of clusters</translation>
    </message>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Exporter le tableau des grappes</source>
        <translation>Export the clusters table</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Grappes</source>
        <translation>Clusters</translation>
    </message>
    <message>
        <source>Copier dans le presse-papiers</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Forme les grappes d&apos;énoncés à partir des tris</source>
        <translation>Forms the clusters of statements from the sorts</translation>
    </message>
    <message>
        <source>Nombre de grappes de la solution affichée</source>
        <translation>Number of clusters in the solution shown</translation>
    </message>
    <message>
        <source>Imprimer le tableau des grappes (pas encore disponible)</source>
        <translation>Print the cluster table (not available yet)</translation>
    </message>
    <message>
        <source>Tableau des grappes et de leurs énoncés</source>
        <translation>Table of the clusters and their statements</translation>
    </message>
    <message>
        <source>Tableau des grappes</source>
        <translation>Cluster table</translation>
    </message>
</context>
<context>
    <name>ClusterRun</name>
    <message>
        <source>Des ajustements ont déjà été faits. Voulez-vous les effacer&#xa0;?</source>
        <translation>Adjustments have already been made. Do you want to discard them?</translation>
    </message>
    <message>
        <source>Il faut au moins deux énoncés pour former des grappes.</source>
        <translation>At least two statements are needed to form clusters.</translation>
    </message>
    <message>
        <source>Formation des grappes</source>
        <translation>Forming the clusters</translation>
    </message>
    <message>
        <source>Préparation du tableau des scores…</source>
        <translation>Preparing the ratings table…</translation>
    </message>
    <message>
        <source>Regroupement des énoncés…</source>
        <translation>Grouping the statements…</translation>
    </message>
    <message>
        <source>Calcul du tableau des grappes…</source>
        <translation>Computing the cluster table…</translation>
    </message>
</context>
<context>
    <name>ClusterTable</name>
    <message>
        <source>MOYENNE</source>
        <translation>MEAN</translation>
    </message>
</context>
<context>
    <name>ClusteringSteps</name>
    <message>
        <source>Le nombre de grappes doit être compris entre %1 et %2.</source>
        <translation>The number of clusters must be between %1 and %2.</translation>
    </message>
</context>
<context>
    <name>ColorSelector</name>
    <message>
        <source>Autres couleurs...</source>
        <translation>More colors...</translation>
    </message>
    <message>
        <source>Autres couleurs</source>
        <translation>More colors</translation>
    </message>
    <message>
        <source>Couleurs</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Couleur %1</source>
        <translation>Color %1</translation>
    </message>
    <message>
        <source>Choisit la couleur %1 (rouge %2, vert %3, bleu %4)</source>
        <translation>Chooses color %1 (red %2, green %3, blue %4)</translation>
    </message>
    <message>
        <source>Palette de couleurs</source>
        <translation>Color palette</translation>
    </message>
</context>
<context>
    <name>ComparePanel</name>
    <message>
        <source>La variable de score du côté A (à gauche de l&apos;échelle, en abscisse de la go-zone)</source>
        <translation>The rating variable of side A (left of the ladder, across the go-zone)</translation>
    </message>
    <message>
        <source>La variable de score du côté B (à droite de l&apos;échelle, en ordonnée de la go-zone)</source>
        <translation>The rating variable of side B (right of the ladder, up the go-zone)</translation>
    </message>
    <message>
        <source>Variable du côté A</source>
        <translation>Variable of side A</translation>
    </message>
    <message>
        <source>Variable du côté B</source>
        <translation>Variable of side B</translation>
    </message>
    <message>
        <source>Sous-groupe du côté A</source>
        <translation>Subgroup of side A</translation>
    </message>
    <message>
        <source>Sous-groupe du côté B</source>
        <translation>Subgroup of side B</translation>
    </message>
    <message>
        <source>Sous-groupes...</source>
        <translation>Subgroups...</translation>
    </message>
    <message>
        <source>Définir les sous-groupes de participants par leurs variables de groupe</source>
        <translation>Define subgroups of participants by their grouping variables</translation>
    </message>
    <message>
        <source>Correspondance</source>
        <translation>Pattern match</translation>
    </message>
    <message>
        <source>Go-zone</source>
        <translation>Go-zone</translation>
    </message>
    <message>
        <source>Moyennes</source>
        <translation>Means</translation>
    </message>
    <message>
        <source>Informations de la comparaison</source>
        <translation>Comparison information</translation>
    </message>
    <message>
        <source>A&#xa0;:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>B&#xa0;:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>Tableau</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Exporter ou imprimer le tableau de ce graphique</source>
        <translation>Export or print this chart&apos;s table</translation>
    </message>
    <message>
        <source>Exporter le tableau...</source>
        <translation>Export the table...</translation>
    </message>
    <message>
        <source>Imprimer le tableau...</source>
        <translation>Print the table...</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copier dans le presse-papiers</source>
        <translation>Copy to the clipboard</translation>
    </message>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Enregistrer le graphique dans un fichier</source>
        <translation>Save the chart to a file</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Imprimer le graphique</source>
        <translation>Print the chart</translation>
    </message>
    <message>
        <source>Même échelle</source>
        <translation>Same scale</translation>
    </message>
    <message>
        <source>Les deux axes sur la même échelle&#xa0;; sinon chacun couvre les moyennes de son côté</source>
        <translation>Both axes on one scale; otherwise each spans its own side&apos;s means</translation>
    </message>
    <message>
        <source>Graphique en échelle</source>
        <translation>Ladder graph</translation>
    </message>
    <message>
        <source>Grappe de la go-zone</source>
        <translation>Cluster of the go-zone</translation>
    </message>
    <message>
        <source>Tous les énoncés, ou ceux d&apos;une grappe seulement</source>
        <translation>Every statement, or those of one cluster only</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Énoncés de chaque zone</source>
        <translation>Statements of each zone</translation>
    </message>
    <message>
        <source>Les énoncés de chaque zone, «&#xa0;Go&#xa0;» en premier</source>
        <translation>The statements of each zone, “Go” first</translation>
    </message>
    <message>
        <source>Grappe&#xa0;:</source>
        <translation>Cluster:</translation>
    </message>
    <message>
        <source>Côté des moyennes</source>
        <translation>Side of the means</translation>
    </message>
    <message>
        <source>Moyennes des énoncés ou des grappes</source>
        <translation>Means of the statements or of the clusters</translation>
    </message>
    <message>
        <source>Énoncés</source>
        <translation>Statements</translation>
    </message>
    <message>
        <source>Grappes</source>
        <translation>Clusters</translation>
    </message>
    <message>
        <source>Moyennes du côté</source>
        <translation>Means of the side</translation>
    </message>
    <message>
        <source>Enregistrer le tableau des moyennes dans un fichier</source>
        <translation>Save the table of means to a file</translation>
    </message>
    <message>
        <source>Imprimer le tableau des moyennes</source>
        <translation>Print the table of means</translation>
    </message>
    <message>
        <source>Côté&#xa0;:</source>
        <translation>Side:</translation>
    </message>
    <message>
        <source>Toutes les grappes</source>
        <translation>All clusters</translation>
    </message>
    <message>
        <source>A&#xa0;: %1</source>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>B&#xa0;: %1</source>
        <translation>B: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Correspondance des profils&#xa0;: %1 et %2</source>
        <translation>Pattern match: %1 and %2</translation>
    </message>
    <message>
        <source>Go-zone&#xa0;: %1 et %2</source>
        <translation>Go-zone: %1 and %2</translation>
    </message>
    <message>
        <source>Moyennes&#xa0;: %1</source>
        <translation>Means: %1</translation>
    </message>
    <message>
        <source>Aucune variable de score&#xa0;: définissez-en sur la page «&#xa0;Prioriser&#xa0;».</source>
        <translation>No rating variable: define some on the “Rate” page.</translation>
    </message>
    <message>
        <source>A&#xa0;: %1 participants, B&#xa0;: %2 participants.</source>
        <translation>A: %1 participants, B: %2 participants.</translation>
    </message>
    <message>
        <source>Hors de r, faute de moyenne des deux côtés&#xa0;: %1.</source>
        <translation>Left out of r, having no mean on both sides: %1.</translation>
    </message>
    <message>
        <source>r non calculé&#xa0;: moins de 3 grappes notées des deux côtés, ou des moyennes toutes égales.</source>
        <translation>r not computed: fewer than 3 clusters rated on both sides, or means all equal.</translation>
    </message>
    <message>
        <source>%1 énoncés sans moyenne des deux côtés, hors du graphique et de r.</source>
        <translation>%1 statements without a mean on both sides, left out of the chart and of r.</translation>
    </message>
    <message>
        <source>Les participants dont les scores forment le côté A</source>
        <translation>The participants whose ratings make side A</translation>
    </message>
    <message>
        <source>Les participants dont les scores forment le côté B</source>
        <translation>The participants whose ratings make side B</translation>
    </message>
    <message>
        <source>Le côté dont le tableau montre les moyennes</source>
        <translation>The side whose means the table shows</translation>
    </message>
    <message>
        <source>Les moyennes de chaque énoncé, ou de chaque grappe</source>
        <translation>The means of each statement, or of each cluster</translation>
    </message>
    <message>
        <source>Le nombre de scores, la moyenne et l&apos;écart type de chaque énoncé ou grappe du côté choisi</source>
        <translation>The number of ratings, the mean and the standard deviation of each statement or cluster of the chosen side</translation>
    </message>
</context>
<context>
    <name>ComparisonCharts</name>
    <message>
        <source>r = —</source>
        <translation>r = —</translation>
    </message>
    <message>
        <source>r = %1</source>
        <translation>r = %1</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>%1 seulement</source>
        <translation>%1 only</translation>
    </message>
    <message>
        <source>Ni l&apos;un ni l&apos;autre</source>
        <translation>Neither</translation>
    </message>
</context>
<context>
    <name>ComparisonSetup</name>
    <message>
        <source>Un sous-groupe doit avoir un nom.</source>
        <translation>A subgroup needs a name.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» désigne déjà tous les participants.</source>
        <translation>“%1” already means every participant.</translation>
    </message>
    <message>
        <source>Un sous-groupe s&apos;appelle déjà «&#xa0;%1&#xa0;».</source>
        <translation>A subgroup is already called “%1”.</translation>
    </message>
    <message>
        <source>Sous-groupe %1</source>
        <translation>Subgroup %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ComparisonTables</name>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Énoncé</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Écart type</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Grappe</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>N énoncés</source>
        <translation>N statements</translation>
    </message>
    <message>
        <source>%1 − %2</source>
        <translation>%1 − %2</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
</context>
<context>
    <name>ComparisonsSection</name>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas une ligne de cette section</source>
        <translation>&quot;%1&quot; is not a line of this section</translation>
    </message>
    <message>
        <source>la ligne «&#xa0;%1&#xa0;» n&apos;est pas à sa place</source>
        <translation>the line &quot;%1&quot; is out of place</translation>
    </message>
    <message>
        <source>une ligne «&#xa0;%1&#xa0;» manque</source>
        <translation>a &quot;%1&quot; line is missing</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Pas encore disponible</source>
        <translation>Not available yet</translation>
    </message>
</context>
<context>
    <name>DelimitedText</name>
    <message>
        <source>guillemet ouvert jamais fermé</source>
        <translation>quotation mark opened and never closed</translation>
    </message>
    <message>
        <source>plus de %1 cellules sur une ligne</source>
        <translation>more than %1 cells on one line</translation>
    </message>
    <message>
        <source>le fichier compte plus de 2 millions de cellules</source>
        <translation>the file has more than 2 million cells</translation>
    </message>
    <message>
        <source>le fichier dépasse %1 Mio</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>impossible de lire le fichier (%1)</source>
        <translation>cannot read the file (%1)</translation>
    </message>
</context>
<context>
    <name>DisplayPage</name>
    <message>
        <source>Fréquences</source>
        <translation>Frequencies</translation>
    </message>
    <message>
        <source>Carte 2-D</source>
        <translation>2-D map</translation>
    </message>
    <message>
        <source>Carte 3-D</source>
        <translation>3-D map</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Modifier le graphique</source>
        <translation>Edit chart</translation>
    </message>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Enregistrer le graphique dans un fichier</source>
        <translation>Save the chart to a file</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Imprimer le graphique</source>
        <translation>Print the chart</translation>
    </message>
    <message>
        <source>Variable&#xa0;:</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>Bulles</source>
        <translation>Bubble plot</translation>
    </message>
    <message>
        <source>Afficher les liens</source>
        <translation>Show links</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Démarrer ou arrêter l&apos;enregistrement vidéo</source>
        <translation>Start or stop video recording</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copier dans le presse-papiers</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Informations de la carte 2-D</source>
        <translation>2-D map information</translation>
    </message>
    <message>
        <source>Informations de la carte 3-D</source>
        <translation>3-D map information</translation>
    </message>
    <message>
        <source>Tourner</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Rotation animée</source>
        <translation>Animated rotation</translation>
    </message>
    <message>
        <source>Inverser les axes</source>
        <translation>Flip axes</translation>
    </message>
    <message>
        <source>Afficher les murs</source>
        <translation>Show walls</translation>
    </message>
    <message>
        <source>Afficher les lignes de base</source>
        <translation>Show base lines</translation>
    </message>
    <message>
        <source>Modifier le graphique descriptif</source>
        <translation>Edit descriptive chart</translation>
    </message>
    <message>
        <source>Carte conceptuelle</source>
        <translation>Concept map</translation>
    </message>
    <message>
        <source>Carte conceptuelle 3-D</source>
        <translation>3-D concept map</translation>
    </message>
    <message>
        <source>Variable que montrent les barres, qui les trie aussi</source>
        <translation>Variable shown by the bars, which also sorts them</translation>
    </message>
    <message>
        <source>Variable qui donne la taille des bulles</source>
        <translation>Variable that sets the size of the bubbles</translation>
    </message>
    <message>
        <source>Modifie les titres, les axes et les séries du graphique</source>
        <translation>Changes the titles, axes and series of the chart</translation>
    </message>
    <message>
        <source>Ouvre les options de la carte&#xa0;: points, étiquettes, murs et titre</source>
        <translation>Opens the map options: points, labels, walls and title</translation>
    </message>
    <message>
        <source>Montre chaque grappe par une bulle dont la taille suit la variable choisie, sinon par un point</source>
        <translation>Shows each cluster as a bubble sized by the chosen variable, otherwise as a point</translation>
    </message>
    <message>
        <source>Affiche les liens entre les grappes de la carte</source>
        <translation>Shows the links between the clusters of the map</translation>
    </message>
    <message>
        <source>Fait tourner la carte quand on la fait glisser avec la souris</source>
        <translation>Turns the map when you drag it with the mouse</translation>
    </message>
    <message>
        <source>Fait pivoter la carte lentement d&apos;un côté et de l&apos;autre</source>
        <translation>Slowly swings the map from side to side</translation>
    </message>
    <message>
        <source>Permute les axes de la carte&#xa0;: x prend y, y prend z et z prend x</source>
        <translation>Cycles the axes of the map: x takes y, y takes z and z takes x</translation>
    </message>
    <message>
        <source>Affiche ou masque les murs autour de la carte</source>
        <translation>Shows or hides the walls around the map</translation>
    </message>
    <message>
        <source>Relie chaque point au plancher de la carte par une ligne</source>
        <translation>Joins each point to the floor of the map with a line</translation>
    </message>
    <message>
        <source>Calcul de la carte 2-D</source>
        <translation>Computing the 2-D map</translation>
    </message>
    <message>
        <source>Calcul de la carte 3-D</source>
        <translation>Computing the 3-D map</translation>
    </message>
    <message>
        <source>Carte des énoncés</source>
        <translation>Statement map</translation>
    </message>
    <message>
        <source>Comparer</source>
        <translation>Compare</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Annuler %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Rétablir %1</source>
        <translation>Redo %1</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nouveau...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Importer...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>Fichiers &amp;récents</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Sauvegarder</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Sauvegarder &amp;sous...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Langue du &amp;système</source>
        <translation>&amp;System language</translation>
    </message>
    <message>
        <source>Q&amp;ualité de l&apos;étude...</source>
        <translation>St&amp;udy quality...</translation>
    </message>
    <message>
        <source>La fiabilité des tris et des notes, la carte des énoncés et le nombre de grappes</source>
        <translation>The reliability of the sorts and ratings, the statement map and the number of clusters</translation>
    </message>
</context>
<context>
    <name>GoZoneChart</name>
    <message>
        <source>Go-zone</source>
        <translation>Go-zone</translation>
    </message>
    <message>
        <source>Énoncés</source>
        <translation>Statements</translation>
    </message>
    <message>
        <source>Go-zone (%1)</source>
        <translation>Go-zone (%1)</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>la première ligne doit être l&apos;en-tête&#xa0;: «&#xa0;Nom&#xa0;» (ou «&#xa0;Participant&#xa0;»), puis le nom de chaque variable de groupe</source>
        <translation>the first line must be the header: &quot;Name&quot; (or &quot;Participant&quot;), then the name of each grouping variable</translation>
    </message>
    <message>
        <source>%1 variables de groupe, 6 au plus</source>
        <translation>%1 grouping variables, 6 at most</translation>
    </message>
    <message>
        <source>nom manquant</source>
        <translation>missing name</translation>
    </message>
    <message>
        <source>nom déjà présent (voir la ligne %1)</source>
        <translation>name already present (see line %1)</translation>
    </message>
    <message>
        <source>la première ligne doit être l&apos;en-tête&#xa0;: participant, énoncé, puis le nom de chaque variable de score</source>
        <translation>the first line must be the header: participant, statement, then the name of each rating variable</translation>
    </message>
    <message>
        <source>nom de variable manquant en colonne %1</source>
        <translation>missing variable name in column %1</translation>
    </message>
    <message>
        <source>participant manquant</source>
        <translation>missing participant</translation>
    </message>
    <message>
        <source>participant %1 inconnu</source>
        <translation>unknown participant %1</translation>
    </message>
    <message>
        <source>ce participant a déjà noté cet énoncé (voir la ligne %1)</source>
        <translation>this participant has already rated this statement (see line %1)</translation>
    </message>
    <message>
        <source>score %1 (%2)&#xa0;: un nombre entier de %3 à %4 est attendu</source>
        <translation>rating %1 (%2): a whole number from %3 to %4 is expected</translation>
    </message>
    <message>
        <source>participant %1 absent du fichier des participants</source>
        <translation>participant %1 is not in the participants file</translation>
    </message>
    <message>
        <source>aucun énoncé</source>
        <translation>no statement</translation>
    </message>
    <message>
        <source>numéro d&apos;énoncé manquant</source>
        <translation>missing statement number</translation>
    </message>
    <message>
        <source>numéro %1 au lieu de %2</source>
        <translation>number %1 instead of %2</translation>
    </message>
    <message>
        <source>énoncé vide</source>
        <translation>empty statement</translation>
    </message>
    <message>
        <source>Énoncé déjà présent&#xa0;! (voir la ligne %1)</source>
        <translation>This statement is already in the list! (see line %1)</translation>
    </message>
    <message>
        <source>cellule en trop en colonne %1</source>
        <translation>extra cell in column %1</translation>
    </message>
    <message>
        <source>cellule en trop en colonne %1 (un texte qui contient «&#xa0;%2&#xa0;» s&apos;écrit entre guillemets)</source>
        <translation>extra cell in column %1 (a text that contains &quot;%2&quot; must be written between quotes)</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un numéro d&apos;énoncé</source>
        <translation>%1 is not a statement number</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, ligne %2&#xa0;: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>les scores demandent le fichier des participants ou celui des tris</source>
        <translation>the ratings need the participants file or the sorts file</translation>
    </message>
    <message>
        <source>l&apos;étude serait trop volumineuse&#xa0;: %1</source>
        <translation>the study would be too large: %1</translation>
    </message>
    <message>
        <source>le fichier des énoncés est nécessaire</source>
        <translation>the statements file is required</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Cannot read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>LadderChart</name>
    <message>
        <source>Correspondance des profils</source>
        <translation>Pattern match</translation>
    </message>
    <message>
        <source>Côté A</source>
        <translation>Side A</translation>
    </message>
    <message>
        <source>Côté B</source>
        <translation>Side B</translation>
    </message>
    <message>
        <source>Correspondance des profils (%1)</source>
        <translation>Pattern match (%1)</translation>
    </message>
</context>
<context>
    <name>MapCharts</name>
    <message>
        <source>Positionnement multidimensionnel 2D</source>
        <translation>2D multidimensional scaling</translation>
    </message>
    <message>
        <source>Points 2D</source>
        <translation>2D data points</translation>
    </message>
    <message>
        <source>Bulles 2D</source>
        <translation>2D bubbles</translation>
    </message>
    <message>
        <source>Positionnement multidimensionnel 3D</source>
        <translation>3D multidimensional scaling</translation>
    </message>
</context>
<context>
    <name>MapComputation</name>
    <message>
        <source>Itération %1     Stress = %2</source>
        <translation>Iteration #%1     Stress = %2</translation>
    </message>
    <message>
        <source>Stress = %1</source>
        <translation>Stress = %1</translation>
    </message>
    <message>
        <source>Erreur&#xa0;: le départ classique de la carte n&apos;a pas pu être calculé ; la carte part d&apos;une disposition aléatoire.</source>
        <translation>Error: the classical start of the map could not be computed; the map starts from a random layout.</translation>
    </message>
</context>
<context>
    <name>NotebookRules</name>
    <message>
        <source>Nb énoncés</source>
        <translation>No. of statements</translation>
    </message>
</context>
<context>
    <name>Participants</name>
    <message>
        <source>Ce nom existe déjà&#xa0;!</source>
        <translation>This name already exists!</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Le participant n&apos;a pas été ajouté</source>
        <translation>The participant was not added</translation>
    </message>
    <message>
        <source>%1&#xa0;: une étude compte au plus %2 participants.</source>
        <translation>%1: a study has at most %2 participants.</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir éliminer ce participant&#xa0;?</source>
        <translation>Are you sure you want to remove this participant?</translation>
    </message>
    <message>
        <source>Ajouter une variable</source>
        <translation>Add a variable</translation>
    </message>
    <message>
        <source>Nouvelle variable&#xa0;:</source>
        <translation>New variable:</translation>
    </message>
    <message>
        <source>La variable n&apos;a pas été ajoutée</source>
        <translation>The variable was not added</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir effacer la variable %1&#xa0;?</source>
        <translation>Are you sure you want to delete the variable %1?</translation>
    </message>
    <message>
        <source>La case n&apos;a pas été modifiée</source>
        <translation>The cell was not changed</translation>
    </message>
</context>
<context>
    <name>ParticipantsPage</name>
    <message>
        <source>Nom&#xa0;:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Groupe&#xa0;:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Groupe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Groupe %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>Plus&#xa0;»</source>
        <translation>More »</translation>
    </message>
    <message>
        <source>«&#xa0;Moins</source>
        <translation>« Less</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Suppr</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Ajouter (Entrée dans la dernière case)</source>
        <translation>Add (Enter in the last box)</translation>
    </message>
    <message>
        <source>%1&#xa0;:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Nom du participant à ajouter</source>
        <translation>Name of the participant to add</translation>
    </message>
    <message>
        <source>Valeur de la variable de regroupement %1 pour le participant à ajouter</source>
        <translation>Value of grouping variable %1 for the participant to add</translation>
    </message>
    <message>
        <source>Ajoute une variable de regroupement</source>
        <translation>Adds a grouping variable</translation>
    </message>
    <message>
        <source>Efface la dernière variable de regroupement</source>
        <translation>Deletes the last grouping variable</translation>
    </message>
    <message>
        <source>Tableau des participants et de leurs variables de regroupement</source>
        <translation>Table of the participants and their grouping variables</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>Projet Tessaro (*.tsp *.TSP)</source>
        <translation>Tessaro project (*.tsp *.TSP)</translation>
    </message>
    <message>
        <source>Le projet a été modifié. Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>The project has been modified. Do you want to save the changes?</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>ligne %1, section %2&#xa0;: %3</source>
        <translation>line %1, section %2: %3</translation>
    </message>
    <message>
        <source>le projet compterait %1 Mo, alors qu&apos;un fichier de projet en compte au plus %2 ; raccourcissez les plus longs énoncés</source>
        <translation>the project would take %1 MB, while a project file takes at most %2; shorten the longest statements</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le projet «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Cannot save the project &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Cannot open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Cannot read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» est trop volumineux pour être un projet.</source>
        <translation>The file &quot;%1&quot; is too large to be a project.</translation>
    </message>
    <message>
        <source>Le projet «&#xa0;%1&#xa0;» est trop volumineux (plus de %2 Mo une fois décompressé).</source>
        <translation>The project &quot;%1&quot; is too large (more than %2 MB once uncompressed).</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» est endommagé&#xa0;: %2</source>
        <translation>The file &quot;%1&quot; is damaged: %2</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» est une archive ZIP qui ne contient pas de projet Tessaro.</source>
        <translation>The file &quot;%1&quot; is a ZIP archive that holds no Tessaro project.</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» est endommagé&#xa0;: son texte n&apos;est pas valide dans l&apos;encodage que sa marque d&apos;ordre des octets annonce.</source>
        <translation>The file &quot;%1&quot; is damaged: its text is not valid in the encoding its byte order mark announces.</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas un projet Tessaro.</source>
        <translation>The file &quot;%1&quot; is not a Tessaro project.</translation>
    </message>
    <message>
        <source>Le projet «&#xa0;%1&#xa0;» est trop volumineux (%2).</source>
        <translation>The project &quot;%1&quot; is too large (%2).</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» est endommagé (%2). Le projet n&apos;a pas été ouvert.</source>
        <translation>The file &quot;%1&quot; is damaged (%2). The project was not opened.</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» est endommagé&#xa0;:%2

Ces sections peuvent être recalculées par une nouvelle analyse. Ouvrir le projet sans elles&#xa0;?</source>
        <translation>The file &quot;%1&quot; is damaged:%2

These sections can be computed again by a new analysis. Open the project without them?</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier d&apos;options «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Cannot write the options file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;»&#xa0;: %2 ligne(s) de la section [PARTICIPANTS] (ligne %3) comptaient plus de colonnes que l&apos;en-tête. Les colonnes en trop ont été jointes à la dernière, séparées par une espace ; vérifiez ces participants.</source>
        <translation>The file &quot;%1&quot;: %2 line(s) of the [PARTICIPANTS] section (line %3) had more columns than the header. The extra columns were joined to the last one, separated by a space; check these participants.</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» semble tronqué&#xa0;: la fin du projet ([END]) manque. Ce qui a pu être lu a été ouvert ; vérifiez le projet avant de l&apos;enregistrer.</source>
        <translation>The file &quot;%1&quot; seems cut short: the end of the project ([END]) is missing. What could be read was opened; check the project before saving it.</translation>
    </message>
    <message>
        <source>Ouverture du projet «&#xa0;%1&#xa0;»</source>
        <translation>Opening the project &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Lecture du fichier…</source>
        <translation>Reading the file…</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>plus de %1 lignes</source>
        <translation>more than %1 lines</translation>
    </message>
    <message>
        <source>la ligne dépasse %1 caractères</source>
        <translation>the line is longer than %1 characters</translation>
    </message>
    <message>
        <source>la section est vide</source>
        <translation>the section is empty</translation>
    </message>
    <message>
        <source>l&apos;en-tête compte %1 colonnes au lieu de 3 à 8</source>
        <translation>the header has %1 columns instead of 3 to 8</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un nombre de variables</source>
        <translation>&quot;%1&quot; is not a number of variables</translation>
    </message>
    <message>
        <source>Les scores de ce projet vont de «&#xa0;%1&#xa0;» à «&#xa0;%2&#xa0;», ce que la fenêtre «&#xa0;Scores&#xa0;» ne permet pas (un minimum inférieur au maximum, de %3 à %4)&#xa0;: ils vont maintenant de %5 à %6.</source>
        <translation>The ratings of this project go from &quot;%1&quot; to &quot;%2&quot;, which the &quot;Scores&quot; window does not allow (a minimum below the maximum, from %3 to %4): they now go from %5 to %6.</translation>
    </message>
    <message>
        <source>le tableau a moins de %1 colonnes</source>
        <translation>the table has fewer than %1 columns</translation>
    </message>
    <message>
        <source>le tableau a plus de 10 millions de cases</source>
        <translation>the table has more than 10 million cells</translation>
    </message>
    <message>
        <source>le tableau a plus de 10 001 lignes</source>
        <translation>the table has more than 10,001 rows</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un nombre de grappes</source>
        <translation>&quot;%1&quot; is not a number of clusters</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas une paire de nombres</source>
        <translation>&quot;%1&quot; is not a pair of numbers</translation>
    </message>
    <message>
        <source>Lecture des sections du projet…</source>
        <translation>Reading the sections of the project…</translation>
    </message>
    <message>
        <source>La section [COMPARISONS] de ce projet est endommagée (ligne %1&#xa0;: %2)&#xa0;: les sous-groupes et les comparaisons qu&apos;elle décrit n&apos;ont pas été ouverts, le reste du projet l&apos;a été. L&apos;enregistrer sous le même nom effacerait cette section du fichier.</source>
        <translation>The [COMPARISONS] section of this project is damaged (line %1: %2): the subgroups and comparisons it describes were not opened; the rest of the project was. Saving it under the same name would erase this section from the file.</translation>
    </message>
</context>
<context>
    <name>QtUserDialogs</name>
    <message>
        <source>Récupérer</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ne pas enregistrer</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QualityReport</name>
    <message>
        <source>Page %1 sur %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>le document PDF est incomplet</source>
        <translation>the PDF document is incomplete</translation>
    </message>
    <message>
        <source>Énoncés</source>
        <translation>Statements</translation>
    </message>
    <message>
        <source>Tris valides</source>
        <translation>Valid sorts</translation>
    </message>
    <message>
        <source>Évaluateurs de «&#xa0;%1&#xa0;»</source>
        <translation>Raters of “%1”</translation>
    </message>
    <message>
        <source>Variables d&apos;évaluation</source>
        <translation>Rating variables</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Vérification des tris</source>
        <translation>Sort checks</translation>
    </message>
    <message>
        <source>Ces signes d&apos;un tri fait à la hâte ou mal compris ne sont que des avertissements&#xa0;: le tri reste valide et compte comme les autres.</source>
        <translation>These signs of a sort made in haste or misunderstood are warnings only: the sort stays valid and counts like the others.</translation>
    </message>
    <message>
        <source>Participant</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Avertissements</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Aucun tri suspect.</source>
        <translation>No suspect sort.</translation>
    </message>
    <message>
        <source>Accord de chaque trieur avec l&apos;ensemble</source>
        <translation>Each sorter&apos;s agreement with the group</translation>
    </message>
    <message>
        <source>Pour chaque paire d&apos;énoncés, T est le nombre de tris qui les mettent dans la même pile. r est la corrélation de Pearson, sur les paires, entre le tri du participant (1 pour deux énoncés dans la même pile, 0 sinon) et T. Un trieur sous le seuil, ou sans r (tout dans une pile, chaque énoncé seul), est à vérifier.</source>
        <translation>For each pair of statements, T is the number of sorts that put both in the same pile. r is Pearson&apos;s correlation, over the pairs, between the participant&apos;s sort (1 for two statements in the same pile, 0 otherwise) and T. A sorter below the threshold, or without r (everything in one pile, every statement alone), is to be checked.</translation>
    </message>
    <message>
        <source>Moyenne&#xa0;: %1</source>
        <translation>Mean: %1</translation>
    </message>
    <message>
        <source>Écart-type&#xa0;: %1</source>
        <translation>Standard deviation: %1</translation>
    </message>
    <message>
        <source>Vérification</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>à vérifier</source>
        <translation>to be checked</translation>
    </message>
    <message>
        <source>En orange, les trieurs à vérifier. En pointillé, le seuil.</source>
        <translation>In orange, the sorters to be checked. Dashed, the threshold.</translation>
    </message>
    <message>
        <source>%1 (dont %2 avec un r)</source>
        <translation>%1 (%2 of them with an r)</translation>
    </message>
    <message>
        <source>Fidélité</source>
        <translation>Reliability</translation>
    </message>
    <message>
        <source>Les membres (trieurs ou évaluateurs) sont partagés au hasard en deux moitiés, de nombreuses fois. À chaque partage, r compare les deux moitiés&#xa0;: leurs totaux T pour les tris, leurs moyennes des énoncés pour une variable. La correction de Spearman–Brown, 2r / (1 + r), passe de la moitié au groupe entier. «&#xa0;—&#xa0;» quand il y a moins de 4 membres ou de 3 énoncés.</source>
        <translation>The members (sorters or raters) are split at random into two halves, many times. At each split, r compares the two halves: their totals T for the sorts, their statement means for a variable. The Spearman–Brown correction, 2r / (1 + r), goes from half the group to the whole group. “—” when there are fewer than 4 members or 3 statements.</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Membres</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>r moyen</source>
        <translation>Mean r</translation>
    </message>
    <message>
        <source>Spearman–Brown</source>
        <translation>Spearman–Brown</translation>
    </message>
    <message>
        <source>Partages</source>
        <translation>Splits</translation>
    </message>
    <message>
        <source>Graine</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Sorts</translation>
    </message>
    <message>
        <source>Évaluations de «&#xa0;%1&#xa0;»</source>
        <translation>Ratings of “%1”</translation>
    </message>
    <message>
        <source>entre %1 et %2 dans les études publiées</source>
        <translation>between %1 and %2 in published studies</translation>
    </message>
    <message>
        <source>Plus basse que dans les études publiées&#xa0;: la carte rend bien les tris.</source>
        <translation>Lower than in published studies: the map shows the sorts well.</translation>
    </message>
    <message>
        <source>Plus haute que dans les études publiées&#xa0;: la carte rend mal les tris.</source>
        <translation>Higher than in published studies: the map shows the sorts poorly.</translation>
    </message>
    <message>
        <source>Dans l&apos;intervalle des études publiées.</source>
        <translation>Within the range of published studies.</translation>
    </message>
    <message>
        <source>Négatif, comme attendu&#xa0;: les énoncés souvent triés ensemble sont proches sur la carte.</source>
        <translation>Negative, as expected: statements often sorted together are close on the map.</translation>
    </message>
    <message>
        <source>Positif&#xa0;: les énoncés souvent triés ensemble ne sont pas plus proches sur la carte, qui rend mal les tris.</source>
        <translation>Positive: statements often sorted together are no closer on the map, which shows the sorts poorly.</translation>
    </message>
    <message>
        <source>Nul&#xa0;: les distances sur la carte ne suivent pas les tris.</source>
        <translation>Zero: the distances on the map do not follow the sorts.</translation>
    </message>
    <message>
        <source>Carte des énoncés</source>
        <translation>Statement map</translation>
    </message>
    <message>
        <source>Aucune carte des énoncés pour ces tris.</source>
        <translation>No statement map for these sorts.</translation>
    </message>
    <message>
        <source>Mesure</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Contrainte (stress de Kruskal)</source>
        <translation>Kruskal&apos;s stress</translation>
    </message>
    <message>
        <source>r entre T et les distances sur la carte</source>
        <translation>r between T and the distances on the map</translation>
    </message>
    <message>
        <source>Nombre de grappes</source>
        <translation>Number of clusters</translation>
    </message>
    <message>
        <source>La plus grande largeur&#xa0;: %1 grappes (%2).</source>
        <translation>The largest width: %1 clusters (%2).</translation>
    </message>
    <message>
        <source>Silhouette</source>
        <translation>Silhouette</translation>
    </message>
    <message>
        <source>Grappe gardée</source>
        <translation>Cluster kept</translation>
    </message>
    <message>
        <source>Grappe absorbée</source>
        <translation>Cluster absorbed</translation>
    </message>
    <message>
        <source>Projet sans nom</source>
        <translation>Untitled project</translation>
    </message>
    <message>
        <source>Qualité de l&apos;étude — %1</source>
        <translation>Study quality — %1</translation>
    </message>
    <message>
        <source>Qualité de l&apos;étude</source>
        <translation>Study quality</translation>
    </message>
    <message>
        <source>Projet&#xa0;: %1</source>
        <translation>Project: %1</translation>
    </message>
    <message>
        <source>Date&#xa0;: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Seuil (moyenne moins deux écarts-types)&#xa0;: %1</source>
        <translation>Threshold (mean minus two standard deviations): %1</translation>
    </message>
    <message>
        <source>Aucun arbre de regroupement de ces énoncés&#xa0;: lancez le regroupement sur la page «&#xa0;Grouper&#xa0;».</source>
        <translation>No clustering tree of these statements: run the clustering on the “Cluster” page.</translation>
    </message>
    <message>
        <source>Pour chaque nombre de grappes K, la largeur moyenne de silhouette des K grappes de l&apos;arbre, de −1 à 1 (plus elle est grande, mieux les grappes se tiennent et se séparent), puis la fusion qui laisse une grappe de moins&#xa0;: les numéros des énoncés des deux grappes, et leur nom quand le tableau ajusté a une grappe de ces énoncés.</source>
        <translation>For each number of clusters K, the mean silhouette width of the tree&apos;s K clusters, from −1 to 1 (the larger it is, the better the clusters hold together and stand apart), then the merge that leaves one cluster fewer: the numbers of the two clusters&apos; statements, and their name when the adjusted table has a cluster of those statements.</translation>
    </message>
</context>
<context>
    <name>QualityReportCharts</name>
    <message>
        <source>r de chaque trieur avec l&apos;ensemble, le seuil en pointillé</source>
        <translation>Each sorter&apos;s r with the group, the threshold dashed</translation>
    </message>
    <message>
        <source>Accord de chaque trieur avec l&apos;ensemble</source>
        <translation>Each sorter&apos;s agreement with the group</translation>
    </message>
    <message>
        <source>Largeur moyenne de silhouette selon le nombre de grappes</source>
        <translation>Mean silhouette width by number of clusters</translation>
    </message>
    <message>
        <source>Largeur moyenne de silhouette</source>
        <translation>Mean silhouette width</translation>
    </message>
    <message>
        <source>Nombre de grappes (K)</source>
        <translation>Number of clusters (K)</translation>
    </message>
    <message>
        <source>Silhouette</source>
        <translation>Silhouette</translation>
    </message>
</context>
<context>
    <name>QualityReportDialog</name>
    <message>
        <source>Qualité de l&apos;étude</source>
        <translation>Study quality</translation>
    </message>
    <message>
        <source>Remarque sur le rapport</source>
        <translation>Note on the report</translation>
    </message>
    <message>
        <source>Rapport sur la qualité de l&apos;étude</source>
        <translation>Study quality report</translation>
    </message>
    <message>
        <source>Les tris inhabituels, l&apos;accord de chaque participant avec le groupe, la fidélité des tris et des notes, la carte des énoncés et le guide du nombre de grappes</source>
        <translation>Unusual sorts, how far each participant agrees with the group, the reliability of the sorts and ratings, the statement map and the guide to the number of clusters</translation>
    </message>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Enregistrer le rapport dans une page HTML ou un document PDF</source>
        <translation>Save the report as an HTML page or a PDF document</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Imprimer le rapport</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ferme le rapport</source>
        <translation>Closes the report</translation>
    </message>
    <message>
        <source>Calcul de la carte des énoncés</source>
        <translation>Computing the statement map</translation>
    </message>
    <message>
        <source>Calcul de la carte des énoncés arrêté&#xa0;: le rapport est donné sans le stress de la carte ni son accord avec les tris.</source>
        <translation>Statement map computation stopped: the report is given without the map&apos;s stress or its agreement with the sorts.</translation>
    </message>
    <message>
        <source>Pages HTML (*.html *.htm);;Documents PDF (*.pdf)</source>
        <translation>HTML pages (*.html *.htm);;PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Le rapport n&apos;a pas été enregistré.
%1</source>
        <translation>The report was not saved.
%1</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>Les scores ne peuvent pas être affichés&#xa0;: l&apos;en-tête «&#xa0;%1&#xa0;» ne donne pas le nombre de variables.</source>
        <translation>The ratings cannot be shown: the header &quot;%1&quot; does not give the number of variables.</translation>
    </message>
    <message>
        <source>Un projet compte au plus 1 000 variables de score ; la liste en compte %1. Rien n&apos;a été changé.</source>
        <translation>A project has at most 1,000 rating variables; the list has %1. Nothing was changed.</translation>
    </message>
    <message>
        <source>Les variables n&apos;ont pas été changées&#xa0;: %1.</source>
        <translation>The variables were not changed: %1.</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir effacer la dernière colonne&#xa0;?</source>
        <translation>Are you sure you want to delete the last column?</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir effacer les %1 dernières colonnes&#xa0;?</source>
        <translation>Are you sure you want to delete the last %1 columns?</translation>
    </message>
    <message>
        <source>%1 ramené à %2&#xa0;: la plage est %3..%4</source>
        <translation>%1 changed to %2: the range is %3..%4</translation>
    </message>
</context>
<context>
    <name>RatingsPage</name>
    <message>
        <source>Participant</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Exporter le tableau des scores</source>
        <translation>Export the ratings table</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Ratings</translation>
    </message>
    <message>
        <source>Participant&#xa0;:</source>
        <translation>Participant:</translation>
    </message>
    <message>
        <source>Participant dont les scores sont affichés, ou tous</source>
        <translation>Participant whose ratings are shown, or all of them</translation>
    </message>
    <message>
        <source>Modifie les variables d&apos;évaluation et l&apos;échelle des scores</source>
        <translation>Changes the rating variables and the rating scale</translation>
    </message>
    <message>
        <source>Imprimer le tableau des scores (pas encore disponible)</source>
        <translation>Print the ratings table (not available yet)</translation>
    </message>
    <message>
        <source>Tableau des scores donnés par chaque participant à chaque énoncé</source>
        <translation>Table of the ratings each participant gave each statement</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#xa0;?</source>
        <translation>The file &quot;%1&quot; already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>Similarity</name>
    <message>
        <source>Calcul des similarités entre les énoncés</source>
        <translation>Computing the similarities between the statements</translation>
    </message>
    <message>
        <source>Calcul des similarités…</source>
        <translation>Computing the similarities…</translation>
    </message>
</context>
<context>
    <name>SortChecks</name>
    <message>
        <source>Tous les énoncés dans une seule pile</source>
        <translation>All statements in one pile</translation>
    </message>
    <message>
        <source>Une pile contient au moins un tiers des énoncés</source>
        <translation>One pile holds at least a third of the statements</translation>
    </message>
    <message>
        <source>Chaque énoncé seul dans sa pile</source>
        <translation>Every statement alone in its own pile</translation>
    </message>
    <message>
        <source>Moins de 2 piles</source>
        <translation>Fewer than 2 piles</translation>
    </message>
    <message>
        <source>Plus de %1 piles</source>
        <translation>More than %1 piles</translation>
    </message>
</context>
<context>
    <name>Sorts</name>
    <message>
        <source>Ces numéros d&apos;énoncés n&apos;existent pas&#xa0;:</source>
        <translation>These statement numbers do not exist:</translation>
    </message>
    <message>
        <source>Ces énoncés sont absents&#xa0;:</source>
        <translation>These statements are missing:</translation>
    </message>
    <message>
        <source>Ces énoncés ont été utilisés plus d&apos;une fois&#xa0;:</source>
        <translation>These statements were used more than once:</translation>
    </message>
    <message>
        <source>Des données de tri existent déjà pour ce participant. Voulez-vous les remplacer&#xa0;?</source>
        <translation>This participant already has sort data. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Êtes-vous certain de vouloir effacer les données pour ce participant&#xa0;?</source>
        <translation>Are you sure you want to delete this participant&apos;s data?</translation>
    </message>
</context>
<context>
    <name>SortsPage</name>
    <message>
        <source>Participant</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Piles</source>
        <translation>Piles</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Tris</source>
        <translation>Sorts</translation>
    </message>
    <message>
        <source>Participant&#xa0;:</source>
        <translation>Participant:</translation>
    </message>
    <message>
        <source>Ctrl+Entrée</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Suppr</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Participant dont le tri est tapé ou affiché</source>
        <translation>Participant whose sort is typed or shown</translation>
    </message>
    <message>
        <source>Piles du tri&#xa0;: une ligne par pile, les numéros de ses énoncés séparés par des espaces</source>
        <translation>Piles of the sort: one line per pile, the numbers of its statements separated by spaces</translation>
    </message>
    <message>
        <source>Tableau des tris, un par participant</source>
        <translation>Table of the sorts, one per participant</translation>
    </message>
    <message>
        <source>Avertissements du tri</source>
        <translation>Warnings about the sort</translation>
    </message>
    <message>
        <source>Ce que les piles ont d&apos;inhabituel&#xa0;; le tri peut être ajouté quand même</source>
        <translation>What is unusual about the piles; the sort can be added all the same</translation>
    </message>
    <message>
        <source>%1&#xa0;; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Attention&#xa0;: %1.</source>
        <translation>Warning: %1.</translation>
    </message>
</context>
<context>
    <name>StatementMap</name>
    <message>
        <source>Il faut au moins trois énoncés pour la carte des énoncés.</source>
        <translation>The statement map needs at least three statements.</translation>
    </message>
    <message>
        <source>Aucun tri valide&#xa0;: la carte des énoncés ne peut pas être calculée.</source>
        <translation>No valid sort: the statement map cannot be computed.</translation>
    </message>
    <message>
        <source>Carte des énoncés</source>
        <translation>Statement map</translation>
    </message>
</context>
<context>
    <name>StatementMapChart</name>
    <message>
        <source>Pont</source>
        <translation>Bridging</translation>
    </message>
    <message>
        <source>Carte des énoncés</source>
        <translation>Statement map</translation>
    </message>
    <message>
        <source>Points des énoncés</source>
        <translation>Statement points</translation>
    </message>
    <message>
        <source>Bulles des énoncés</source>
        <translation>Statement bubbles</translation>
    </message>
</context>
<context>
    <name>StatementMapPanel</name>
    <message>
        <source>Taille des points</source>
        <translation>Point size</translation>
    </message>
    <message>
        <source>Ce que montre l&apos;aire de chaque point&#xa0;: rien, la valeur de pont ou la moyenne d&apos;une variable</source>
        <translation>What the area of each point shows: nothing, the bridging value or the mean of a variable</translation>
    </message>
    <message>
        <source>Étiquettes</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Numéros</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Textes courts</source>
        <translation>Short texts</translation>
    </message>
    <message>
        <source>Le numéro ou les premiers mots de chaque énoncé</source>
        <translation>The number or the first words of each statement</translation>
    </message>
    <message>
        <source>Régions</source>
        <translation>Regions</translation>
    </message>
    <message>
        <source>Dessine chaque grappe comme une région autour de ses énoncés</source>
        <translation>Draws each cluster as a region around its statements</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copier dans le presse-papiers</source>
        <translation>Copy to the clipboard</translation>
    </message>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Enregistrer le graphique dans un fichier</source>
        <translation>Save the chart to a file</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Imprimer le graphique</source>
        <translation>Print the chart</translation>
    </message>
    <message>
        <source>Exporter le tableau...</source>
        <translation>Export the table...</translation>
    </message>
    <message>
        <source>Enregistrer les coordonnées, la grappe et la valeur de pont de chaque énoncé</source>
        <translation>Save each statement&apos;s coordinates, cluster and bridging value</translation>
    </message>
    <message>
        <source>Carte des énoncés</source>
        <translation>Statement map</translation>
    </message>
    <message>
        <source>Informations de la carte des énoncés</source>
        <translation>Statement map information</translation>
    </message>
    <message>
        <source>Taille&#xa0;:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Étiquettes&#xa0;:</source>
        <translation>Labels:</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Taille égale</source>
        <translation>Same size</translation>
    </message>
    <message>
        <source>Valeur de pont</source>
        <translation>Bridging value</translation>
    </message>
    <message>
        <source>Calcul de la carte des énoncés</source>
        <translation>Computing the statement map</translation>
    </message>
    <message>
        <source>Calcul arrêté&#xa0;: la carte montrée est celle des tris précédents.</source>
        <translation>Computation stopped: the map shown is that of the previous sorts.</translation>
    </message>
    <message>
        <source>Calcul arrêté.</source>
        <translation>Computation stopped.</translation>
    </message>
    <message>
        <source>Pont</source>
        <translation>Bridging</translation>
    </message>
    <message>
        <source>Stress = %1 (entre %2 et %3 dans les études publiées), %4 départs, %5 itérations</source>
        <translation>Stress = %1 (between %2 and %3 in published studies), %4 starts, %5 iterations</translation>
    </message>
</context>
<context>
    <name>StatementMapTable</name>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Énoncé</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Grappe</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Pont</source>
        <translation>Bridging</translation>
    </message>
</context>
<context>
    <name>StatementRatings</name>
    <message>
        <source>%1, énoncé %2, %3&#xa0;: «&#xa0;%4&#xa0;»</source>
        <translation>%1, statement %2, %3: &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1 score(s) de ce projet ne sont pas des nombres entiers&#xa0;: ils sont comptés comme vides dans les moyennes des grappes.</source>
        <translation>%1 rating(s) of this project are not whole numbers: they count as empty in the cluster means.</translation>
    </message>
    <message>
        <source>%1 score(s) de ce projet sont hors de la plage de %2 à %3&#xa0;: ils comptent tels quels dans les moyennes des grappes ; corrigez-les sur la page «&#xa0;Prioriser&#xa0;».</source>
        <translation>%1 rating(s) of this project are outside the range from %2 to %3: they count as they are in the cluster means; correct them on the &quot;Rate&quot; page.</translation>
    </message>
</context>
<context>
    <name>Statements</name>
    <message>
        <source>Énoncé déjà présent&#xa0;!</source>
        <translation>This statement is already in the list!</translation>
    </message>
    <message>
        <source>L&apos;énoncé n&apos;a pas été ajouté&#xa0;: %1.</source>
        <translation>The statement was not added: %1.</translation>
    </message>
    <message>
        <source>L&apos;énoncé n&apos;a pas été ajouté&#xa0;: une étude compte au plus 5 000 énoncés.</source>
        <translation>The statement was not added: a study has at most 5,000 statements.</translation>
    </message>
    <message>
        <source>Êtes-vous certain de vouloir effacer cet énoncé&#xa0;?</source>
        <translation>Are you sure you want to delete this statement?</translation>
    </message>
    <message>
        <source>L&apos;énoncé n&apos;a pas été modifié&#xa0;: %1.</source>
        <translation>The statement was not changed: %1.</translation>
    </message>
</context>
<context>
    <name>StatementsPage</name>
    <message>
        <source>Énoncé</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Imprimer les énoncés sur des cartes</source>
        <translation>Print the statements on cards</translation>
    </message>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Exporter le tableau des énoncés</source>
        <translation>Export the statements table</translation>
    </message>
    <message>
        <source>Énoncés</source>
        <translation>Statements</translation>
    </message>
    <message>
        <source>Ctrl+Entrée</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Suppr</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Texte de l&apos;énoncé à ajouter</source>
        <translation>Text of the statement to add</translation>
    </message>
    <message>
        <source>Tableau des énoncés numérotés</source>
        <translation>Table of the numbered statements</translation>
    </message>
</context>
<context>
    <name>StepName</name>
    <message>
        <source>l&apos;ajout de l&apos;énoncé %1</source>
        <translation>adding statement %1</translation>
    </message>
    <message>
        <source>la suppression de l&apos;énoncé %1</source>
        <translation>deleting statement %1</translation>
    </message>
    <message>
        <source>la modification de l&apos;énoncé %1</source>
        <translation>editing statement %1</translation>
    </message>
    <message>
        <source>l&apos;ajout d&apos;une variable de groupe</source>
        <translation>adding a grouping variable</translation>
    </message>
    <message>
        <source>la suppression d&apos;une variable de groupe</source>
        <translation>deleting a grouping variable</translation>
    </message>
    <message>
        <source>l&apos;ajout du participant %1</source>
        <translation>adding participant %1</translation>
    </message>
    <message>
        <source>la suppression du participant %1</source>
        <translation>deleting participant %1</translation>
    </message>
    <message>
        <source>la modification du participant %1</source>
        <translation>editing participant %1</translation>
    </message>
    <message>
        <source>la suppression du tri de %1</source>
        <translation>deleting the sort of %1</translation>
    </message>
    <message>
        <source>le tri de %1</source>
        <translation>the sort of %1</translation>
    </message>
    <message>
        <source>l&apos;initialisation des grappes</source>
        <translation>initialising the clusters</translation>
    </message>
    <message>
        <source>le déplacement d&apos;un énoncé</source>
        <translation>moving a statement</translation>
    </message>
    <message>
        <source>la scission d&apos;une grappe</source>
        <translation>splitting a cluster</translation>
    </message>
    <message>
        <source>les noms des grappes</source>
        <translation>the cluster names</translation>
    </message>
    <message>
        <source>le renommage d&apos;une grappe</source>
        <translation>renaming a cluster</translation>
    </message>
    <message>
        <source>l&apos;ajustement des grappes</source>
        <translation>adjusting the clusters</translation>
    </message>
    <message>
        <source>le regroupement</source>
        <translation>the clustering</translation>
    </message>
    <message>
        <source>les variables de score</source>
        <translation>the rating variables</translation>
    </message>
    <message>
        <source>la modification des scores</source>
        <translation>editing the ratings</translation>
    </message>
    <message>
        <source>le découpage en %1 grappes</source>
        <translation>the cut into %1 clusters</translation>
    </message>
    <message>
        <source>le découpage en %1 grappe</source>
        <translation>the cut into %1 cluster</translation>
    </message>
    <message>
        <source>les options du graphique</source>
        <translation>the chart options</translation>
    </message>
    <message>
        <source>la modification du projet</source>
        <translation>editing the project</translation>
    </message>
    <message>
        <source>l&apos;ajout du sous-groupe %1</source>
        <translation>adding subgroup %1</translation>
    </message>
    <message>
        <source>la suppression du sous-groupe %1</source>
        <translation>deleting subgroup %1</translation>
    </message>
    <message>
        <source>le renommage du sous-groupe %1</source>
        <translation>renaming subgroup %1</translation>
    </message>
    <message>
        <source>la modification du sous-groupe %1</source>
        <translation>changing subgroup %1</translation>
    </message>
    <message>
        <source>le choix des côtés comparés</source>
        <translation>choosing the sides compared</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Priorité</source>
        <translation>Priority</translation>
    </message>
</context>
<context>
    <name>StudyLimits</name>
    <message>
        <source>plus de 5 000 énoncés</source>
        <translation>more than 5,000 statements</translation>
    </message>
    <message>
        <source>plus de 5 000 participants</source>
        <translation>more than 5,000 participants</translation>
    </message>
    <message>
        <source>le tableau des scores aurait plus de 10 millions de cases ; participants&#xa0;: %1, énoncés&#xa0;: %2, variables de score&#xa0;: %3</source>
        <translation>the ratings table would have more than 10 million cells; participants: %1, statements: %2, rating variables: %3</translation>
    </message>
    <message>
        <source>plus de 1 000 variables de score</source>
        <translation>more than 1,000 rating variables</translation>
    </message>
    <message>
        <source>le texte compte %1 caractères, alors qu&apos;un énoncé ou un nom en compte au plus %2</source>
        <translation>the text has %1 characters, while a statement or a name has at most %2</translation>
    </message>
    <message>
        <source>les piles des tris forment plus de 500 millions de paires d&apos;énoncés</source>
        <translation>the piles of the sorts make more than 500 million pairs of statements</translation>
    </message>
</context>
<context>
    <name>Subgroup</name>
    <message>
        <source>Tous</source>
        <translation>Everyone</translation>
    </message>
</context>
<context>
    <name>SubgroupsDialog</name>
    <message>
        <source>Sous-groupes</source>
        <translation>Subgroups</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Ajoute un sous-groupe</source>
        <translation>Adds a subgroup</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Supprime le sous-groupe choisi&#xa0;; ses côtés sont notés par tous</source>
        <translation>Deletes the chosen subgroup; its sides are rated by everyone</translation>
    </message>
    <message>
        <source>Nom du sous-groupe</source>
        <translation>Subgroup name</translation>
    </message>
    <message>
        <source>Valeurs acceptées</source>
        <translation>Accepted values</translation>
    </message>
    <message>
        <source>Les valeurs de chaque variable de groupe qu&apos;un participant doit avoir&#xa0;; aucune cochée&#xa0;: toutes</source>
        <translation>The values of each grouping variable a participant must have; none checked: any</translation>
    </message>
    <message>
        <source>Participants du sous-groupe</source>
        <translation>Participants of the subgroup</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Garde les sous-groupes</source>
        <translation>Keeps the subgroups</translation>
    </message>
    <message>
        <source>Ferme la fenêtre sans rien changer</source>
        <translation>Closes the window without changing anything</translation>
    </message>
    <message>
        <source>Sous-groupes&#xa0;:</source>
        <translation>Subgroups:</translation>
    </message>
    <message>
        <source>Nom&#xa0;:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Valeurs acceptées (aucune cochée&#xa0;: toutes)&#xa0;:</source>
        <translation>Accepted values (none checked: any):</translation>
    </message>
    <message>
        <source>Les participants n&apos;ont pas de variable de groupe&#xa0;: ajoutez-en une sur la page «&#xa0;Participants&#xa0;».</source>
        <translation>The participants have no grouping variable: add one on the “Participants” page.</translation>
    </message>
    <message>
        <source>«&#xa0;Nouveau&#xa0;» ajoute un sous-groupe.</source>
        <translation>“New” adds a subgroup.</translation>
    </message>
    <message>
        <source>(vide)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Participants&#xa0;: %1 sur %2</source>
        <translation>Participants: %1 of %2</translation>
    </message>
</context>
<context>
    <name>TChartEditorDlg</name>
    <message>
        <source>Barres</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Bulles</source>
        <translation>Bubbles</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Police...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Couleur...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Cadre</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Titre&#xa0;:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Police du titre&#xa0;:</source>
        <translation>Title font:</translation>
    </message>
    <message>
        <source>Couleur du titre&#xa0;:</source>
        <translation>Title color:</translation>
    </message>
    <message>
        <source>Fond&#xa0;:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Graphique</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Gauche</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Inversé</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>Quadrillage</source>
        <translation>Grid lines</translation>
    </message>
    <message>
        <source>Axe&#xa0;:</source>
        <translation>Axis:</translation>
    </message>
    <message>
        <source>Police des étiquettes&#xa0;:</source>
        <translation>Label font:</translation>
    </message>
    <message>
        <source>Échelle&#xa0;:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Minimum&#xa0;:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Maximum&#xa0;:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Pas&#xa0;:</source>
        <translation>Increment:</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Une couleur par point</source>
        <translation>Color each point</translation>
    </message>
    <message>
        <source>Étiquettes visibles</source>
        <translation>Labels visible</translation>
    </message>
    <message>
        <source>Étiquettes transparentes</source>
        <translation>Transparent labels</translation>
    </message>
    <message>
        <source>Série&#xa0;:</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>Couleur&#xa0;:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Transparence&#xa0;:</source>
        <translation>Transparency:</translation>
    </message>
    <message>
        <source>Séries</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Affiche ou masque le titre du graphique</source>
        <translation>Shows or hides the chart title</translation>
    </message>
    <message>
        <source>Titre du graphique</source>
        <translation>Chart title</translation>
    </message>
    <message>
        <source>Texte du titre, sur une ou plusieurs lignes</source>
        <translation>Text of the title, on one or more lines</translation>
    </message>
    <message>
        <source>Police du titre</source>
        <translation>Title font</translation>
    </message>
    <message>
        <source>Choisit la police du titre</source>
        <translation>Chooses the font of the title</translation>
    </message>
    <message>
        <source>Couleur du titre</source>
        <translation>Title color</translation>
    </message>
    <message>
        <source>Choisit la couleur du titre</source>
        <translation>Chooses the color of the title</translation>
    </message>
    <message>
        <source>Couleur de fond</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Choisit la couleur du fond du graphique</source>
        <translation>Chooses the background color of the chart</translation>
    </message>
    <message>
        <source>Dessine le cadre du graphique</source>
        <translation>Draws the frame of the chart</translation>
    </message>
    <message>
        <source>Axe dont les réglages sont affichés ci-dessous</source>
        <translation>Axis whose settings are shown below</translation>
    </message>
    <message>
        <source>Affiche ou masque l&apos;axe choisi</source>
        <translation>Shows or hides the chosen axis</translation>
    </message>
    <message>
        <source>Titre de l&apos;axe choisi</source>
        <translation>Title of the chosen axis</translation>
    </message>
    <message>
        <source>Police du titre de l&apos;axe</source>
        <translation>Axis title font</translation>
    </message>
    <message>
        <source>Choisit la police du titre de l&apos;axe</source>
        <translation>Chooses the font of the axis title</translation>
    </message>
    <message>
        <source>Police des étiquettes de l&apos;axe</source>
        <translation>Axis label font</translation>
    </message>
    <message>
        <source>Choisit la police des étiquettes de l&apos;axe</source>
        <translation>Chooses the font of the axis labels</translation>
    </message>
    <message>
        <source>Calcule le minimum, le maximum et le pas de l&apos;axe d&apos;après les données</source>
        <translation>Computes the minimum, maximum and increment of the axis from the data</translation>
    </message>
    <message>
        <source>Plus petite valeur de l&apos;axe</source>
        <translation>Lowest value of the axis</translation>
    </message>
    <message>
        <source>Plus grande valeur de l&apos;axe</source>
        <translation>Highest value of the axis</translation>
    </message>
    <message>
        <source>Écart entre deux graduations de l&apos;axe</source>
        <translation>Gap between two ticks of the axis</translation>
    </message>
    <message>
        <source>Fait croître les valeurs de l&apos;axe dans l&apos;autre sens</source>
        <translation>Makes the values of the axis run the other way</translation>
    </message>
    <message>
        <source>Trace les lignes du quadrillage de l&apos;axe</source>
        <translation>Draws the grid lines of the axis</translation>
    </message>
    <message>
        <source>Série dont les réglages sont affichés ci-dessous</source>
        <translation>Series whose settings are shown below</translation>
    </message>
    <message>
        <source>Affiche ou masque la série choisie</source>
        <translation>Shows or hides the chosen series</translation>
    </message>
    <message>
        <source>Couleur de la série</source>
        <translation>Series color</translation>
    </message>
    <message>
        <source>Choisit la couleur de la série</source>
        <translation>Chooses the color of the series</translation>
    </message>
    <message>
        <source>Donne à chaque point de la série sa propre couleur</source>
        <translation>Gives each point of the series its own color</translation>
    </message>
    <message>
        <source>Transparence de la série, en pour cent</source>
        <translation>Transparency of the series, in percent</translation>
    </message>
    <message>
        <source>Affiche ou masque les étiquettes des points de la série</source>
        <translation>Shows or hides the labels of the series&apos; points</translation>
    </message>
    <message>
        <source>Dessine les étiquettes de la série sans fond</source>
        <translation>Draws the labels of the series without a background</translation>
    </message>
    <message>
        <source>Police des étiquettes</source>
        <translation>Label font</translation>
    </message>
    <message>
        <source>Choisit la police des étiquettes de la série</source>
        <translation>Chooses the font of the series labels</translation>
    </message>
    <message>
        <source>Ferme la fenêtre en gardant les modifications</source>
        <translation>Closes the window and keeps the changes</translation>
    </message>
    <message>
        <source>Ferme la fenêtre et rend au graphique son état d&apos;avant</source>
        <translation>Closes the window and puts the chart back as it was</translation>
    </message>
</context>
<context>
    <name>TClusterNamesDlg</name>
    <message>
        <source>Suggestions de noms pour les grappes</source>
        <translation>Cluster name suggestions</translation>
    </message>
    <message>
        <source>Taille de police&#xa0;:</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>Taille de police</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>&lt; Précédent</source>
        <translation>&lt; Previous</translation>
    </message>
    <message>
        <source>Suivant &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Énoncés&#xa0;:</source>
        <translation>Statements:</translation>
    </message>
    <message>
        <source>Suggestions&#xa0;:</source>
        <translation>Suggestions:</translation>
    </message>
    <message>
        <source>Nom choisi&#xa0;:</source>
        <translation>Chosen name:</translation>
    </message>
    <message>
        <source>Nom choisi</source>
        <translation>Chosen name</translation>
    </message>
    <message>
        <source>Taille du texte des énoncés, des suggestions et du nom choisi, en points</source>
        <translation>Size of the text of the statements, the suggestions and the chosen name, in points</translation>
    </message>
    <message>
        <source>Garde les textes et passe à la grappe précédente</source>
        <translation>Keeps the texts and goes to the previous cluster</translation>
    </message>
    <message>
        <source>Garde les textes et passe à la grappe suivante (Échap)</source>
        <translation>Keeps the texts and goes to the next cluster (Esc)</translation>
    </message>
    <message>
        <source>Garde les textes et ferme la fenêtre</source>
        <translation>Keeps the texts and closes the window</translation>
    </message>
    <message>
        <source>Énoncés de la grappe</source>
        <translation>Statements of the cluster</translation>
    </message>
    <message>
        <source>Énoncés de la grappe affichée, pour aider à la nommer</source>
        <translation>Statements of the cluster shown, to help name it</translation>
    </message>
    <message>
        <source>Suggestions de noms</source>
        <translation>Name suggestions</translation>
    </message>
    <message>
        <source>Noms proposés pour la grappe affichée, un par ligne</source>
        <translation>Names proposed for the cluster shown, one per line</translation>
    </message>
    <message>
        <source>Nom donné à la grappe affichée</source>
        <translation>Name given to the cluster shown</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Énoncer</source>
        <translation>Statements</translation>
    </message>
    <message>
        <source>Trier</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Prioriser</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Grouper</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Ajuster</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Fichier (Alt+F)</source>
        <translation>File (Alt+F)</translation>
    </message>
    <message>
        <source>(nouveau projet)</source>
        <translation>(new project)</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Tessaro s&apos;est arrêté sans que le projet %1 soit enregistré. Une copie de secours en a été faite le %2.

Récupérer cette copie&#xa0;?</source>
        <translation>Tessaro stopped before project %1 was saved. A backup copy of it was made on %2.

Recover this copy?</translation>
    </message>
    <message>
        <source>dd/MM/yyyy &apos;à&apos; HH:mm</source>
        <translation>yyyy-MM-dd &apos;at&apos; HH:mm</translation>
    </message>
    <message>
        <source>Les données n&apos;ont pas été importées&#xa0;:</source>
        <translation>The data were not imported:</translation>
    </message>
    <message>
        <source>(et d&apos;autres problèmes encore)</source>
        <translation>(and more problems)</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Barre d&apos;état</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Étapes de l&apos;étude</source>
        <translation>Study steps</translation>
    </message>
    <message>
        <source>Une page par étape, de la saisie aux cartes&#xa0;; une étape s&apos;ouvre quand les précédentes ont assez de données</source>
        <translation>One page per step, from data entry to the maps; a step opens when the previous ones have enough data</translation>
    </message>
    <message>
        <source>Les participants et leurs variables de regroupement</source>
        <translation>The participants and their grouping variables</translation>
    </message>
    <message>
        <source>Les énoncés à trier et à noter</source>
        <translation>The statements to sort and rate</translation>
    </message>
    <message>
        <source>Le tri de chaque participant, une pile par ligne</source>
        <translation>Each participant&apos;s sort, one pile per line</translation>
    </message>
    <message>
        <source>Les scores donnés aux énoncés</source>
        <translation>The ratings given to the statements</translation>
    </message>
    <message>
        <source>Le regroupement des énoncés en grappes</source>
        <translation>The clustering of the statements</translation>
    </message>
    <message>
        <source>Les grappes retenues, à scinder et à nommer</source>
        <translation>The clusters kept, to split and name</translation>
    </message>
    <message>
        <source>Les graphiques et les cartes des grappes</source>
        <translation>The charts and maps of the clusters</translation>
    </message>
    <message>
        <source>Ouvre le menu Édition&#xa0;: annuler ou rétablir la dernière étape</source>
        <translation>Opens the Edit menu: undo or redo the last step</translation>
    </message>
    <message>
        <source>Édition (Alt+E)</source>
        <translation>Edit (Alt+E)</translation>
    </message>
    <message>
        <source>Ouvre le menu des projets&#xa0;: nouveau, ouvrir, sauvegarder, qualité de l&apos;étude, langue, quitter</source>
        <translation>Opens the project menu: new, open, save, study quality, language, quit</translation>
    </message>
</context>
<context>
    <name>TImportDlg</name>
    <message>
        <source>Importer des données</source>
        <translation>Import data</translation>
    </message>
    <message>
        <source>Un nouveau projet est créé à partir de fichiers CSV ou de texte délimité par des tabulations (UTF-8 ou Windows-1252). Seuls les énoncés sont obligatoires&#xa0;; sans fichier des participants, ce sont ceux du fichier des tris.</source>
        <translation>A new project is created from CSV or tab-delimited text files (UTF-8 or Windows-1252). Only the statements are required; without a participants file, the participants are those of the sorts file.</translation>
    </message>
    <message>
        <source>Énoncés&#xa0;:</source>
        <translation>Statements:</translation>
    </message>
    <message>
        <source>Fichier des énoncés</source>
        <translation>Statements file</translation>
    </message>
    <message>
        <source>Participants&#xa0;:</source>
        <translation>Participants:</translation>
    </message>
    <message>
        <source>Fichier des participants</source>
        <translation>Participants file</translation>
    </message>
    <message>
        <source>Tris&#xa0;:</source>
        <translation>Sorts:</translation>
    </message>
    <message>
        <source>Fichier des tris</source>
        <translation>Sorts file</translation>
    </message>
    <message>
        <source>Évaluations&#xa0;:</source>
        <translation>Ratings:</translation>
    </message>
    <message>
        <source>Fichier des évaluations</source>
        <translation>Ratings file</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fichiers CSV ou texte (*.csv *.txt *.tsv *.tab);;Tous les fichiers (*)</source>
        <translation>CSV or text files (*.csv *.txt *.tsv *.tab);;All files (*)</translation>
    </message>
    <message>
        <source>Ouvre une fenêtre pour choisir le fichier</source>
        <translation>Opens a window to choose the file</translation>
    </message>
    <message>
        <source>Chemin du fichier des énoncés à importer (obligatoire)</source>
        <translation>Path of the statements file to import (required)</translation>
    </message>
    <message>
        <source>Choisir le fichier des énoncés</source>
        <translation>Choose the statements file</translation>
    </message>
    <message>
        <source>Chemin du fichier des participants à importer (facultatif)</source>
        <translation>Path of the participants file to import (optional)</translation>
    </message>
    <message>
        <source>Choisir le fichier des participants</source>
        <translation>Choose the participants file</translation>
    </message>
    <message>
        <source>Chemin du fichier des tris à importer (facultatif)</source>
        <translation>Path of the sorts file to import (optional)</translation>
    </message>
    <message>
        <source>Choisir le fichier des tris</source>
        <translation>Choose the sorts file</translation>
    </message>
    <message>
        <source>Chemin du fichier des évaluations à importer (facultatif)</source>
        <translation>Path of the ratings file to import (optional)</translation>
    </message>
    <message>
        <source>Choisir le fichier des évaluations</source>
        <translation>Choose the ratings file</translation>
    </message>
    <message>
        <source>Crée un nouveau projet à partir des fichiers choisis</source>
        <translation>Creates a new project from the chosen files</translation>
    </message>
    <message>
        <source>Ferme la fenêtre sans rien importer</source>
        <translation>Closes the window without importing anything</translation>
    </message>
</context>
<context>
    <name>TOpChartDlg</name>
    <message>
        <source>Options du graphique</source>
        <translation>Chart options</translation>
    </message>
    <message>
        <source>Afficher les points</source>
        <translation>Show data points</translation>
    </message>
    <message>
        <source>Style des points</source>
        <translation>Point style</translation>
    </message>
    <message>
        <source>Ombre</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Taille&#xa0;:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Taille des points</source>
        <translation>Point size</translation>
    </message>
    <message>
        <source>Taille des bulles</source>
        <translation>Bubble size</translation>
    </message>
    <message>
        <source>Transparence&#xa0;:</source>
        <translation>Transparency:</translation>
    </message>
    <message>
        <source>Transparence</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Style&#xa0;:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Data points</translation>
    </message>
    <message>
        <source>Étiquettes transparentes</source>
        <translation>Transparent labels</translation>
    </message>
    <message>
        <source>Bordure</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Police...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Police des étiquettes</source>
        <translation>Label font</translation>
    </message>
    <message>
        <source>Fond des étiquettes</source>
        <translation>Label background</translation>
    </message>
    <message>
        <source>Écart vertical</source>
        <translation>Vertical gap</translation>
    </message>
    <message>
        <source>Fond&#xa0;:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Écart vertical&#xa0;:</source>
        <translation>Vertical gap:</translation>
    </message>
    <message>
        <source>Étiquettes</source>
        <translation>Data labels</translation>
    </message>
    <message>
        <source>Murs visibles</source>
        <translation>Walls visible</translation>
    </message>
    <message>
        <source>Murs transparents</source>
        <translation>Transparent walls</translation>
    </message>
    <message>
        <source>Ombrage 3D</source>
        <translation>Dark 3D</translation>
    </message>
    <message>
        <source>Couleur de fond</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Couleur de fond&#xa0;:</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>Murs et cadre</source>
        <translation>Walls and frame</translation>
    </message>
    <message>
        <source>Afficher le titre</source>
        <translation>Show title</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Police du titre</source>
        <translation>Title font</translation>
    </message>
    <message>
        <source>Modifier le graphique</source>
        <translation>Edit chart</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Affiche ou masque les points ou les bulles de la carte</source>
        <translation>Shows or hides the points or bubbles of the map</translation>
    </message>
    <message>
        <source>Forme des points de la carte</source>
        <translation>Shape of the points of the map</translation>
    </message>
    <message>
        <source>Dessine les points en relief, avec une ombre</source>
        <translation>Draws the points in relief, with a shadow</translation>
    </message>
    <message>
        <source>Taille des points de la carte</source>
        <translation>Size of the points of the map</translation>
    </message>
    <message>
        <source>Taille des bulles, en pour cent de leur taille normale</source>
        <translation>Size of the bubbles, as a percentage of their normal size</translation>
    </message>
    <message>
        <source>Transparence des points de la carte 2-D, en pour cent</source>
        <translation>Transparency of the points of the 2-D map, in percent</translation>
    </message>
    <message>
        <source>Dessine les étiquettes des points sans fond</source>
        <translation>Draws the labels of the points without a background</translation>
    </message>
    <message>
        <source>Entoure les étiquettes des points d&apos;une bordure</source>
        <translation>Draws a border around the labels of the points</translation>
    </message>
    <message>
        <source>Choisit la police des étiquettes des points</source>
        <translation>Chooses the font of the point labels</translation>
    </message>
    <message>
        <source>Couleur du fond des étiquettes des points</source>
        <translation>Background color of the point labels</translation>
    </message>
    <message>
        <source>Écart vertical entre chaque point et son étiquette</source>
        <translation>Vertical gap between each point and its label</translation>
    </message>
    <message>
        <source>Affiche ou masque les murs du graphique</source>
        <translation>Shows or hides the walls of the chart</translation>
    </message>
    <message>
        <source>Dessine les murs sans les remplir</source>
        <translation>Draws the walls without filling them</translation>
    </message>
    <message>
        <source>Ombre les murs pour leur donner du relief</source>
        <translation>Shades the walls to give them depth</translation>
    </message>
    <message>
        <source>Couleur du fond du graphique</source>
        <translation>Background color of the chart</translation>
    </message>
    <message>
        <source>Affiche ou masque le titre au-dessus du graphique</source>
        <translation>Shows or hides the title above the chart</translation>
    </message>
    <message>
        <source>Texte du titre du graphique</source>
        <translation>Text of the chart title</translation>
    </message>
    <message>
        <source>Choisit la police du titre</source>
        <translation>Chooses the font of the title</translation>
    </message>
    <message>
        <source>Ferme la fenêtre en gardant les réglages</source>
        <translation>Closes the window and keeps the settings</translation>
    </message>
</context>
<context>
    <name>TPrintStatementsDlg</name>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Impression des énoncés</source>
        <translation>Print statements</translation>
    </message>
    <message>
        <source>Sur mesure&#xa0;:</source>
        <translation>Custom:</translation>
    </message>
    <message>
        <source>Colonnes</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Rangées</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Cartes d&apos;affaires (AVERY 3040)</source>
        <translation>Business cards (AVERY 3040)</translation>
    </message>
    <message>
        <source>Imprimer les marques de coupe</source>
        <translation>Print cut marks</translation>
    </message>
    <message>
        <source>Nombre de copies&#xa0;:</source>
        <translation>Number of copies:</translation>
    </message>
    <message>
        <source>Assembler les pages</source>
        <translation>Collate pages</translation>
    </message>
    <message>
        <source>Imprimante</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Impression des cartes des énoncés</source>
        <translation>Printing the statement cards</translation>
    </message>
    <message>
        <source>Imprime les cartes des énoncés</source>
        <translation>Prints the statement cards</translation>
    </message>
    <message>
        <source>Ferme la fenêtre sans imprimer</source>
        <translation>Closes the window without printing</translation>
    </message>
    <message>
        <source>Imprime les cartes sur une grille du nombre de colonnes et de rangées choisi</source>
        <translation>Prints the cards on a grid of the chosen number of columns and rows</translation>
    </message>
    <message>
        <source>Nombre de cartes par rangée sur chaque page</source>
        <translation>Number of cards per row on each page</translation>
    </message>
    <message>
        <source>Nombre de rangées de cartes sur chaque page</source>
        <translation>Number of rows of cards on each page</translation>
    </message>
    <message>
        <source>Imprime les cartes sur des feuilles de cartes d&apos;affaires AVERY 3040</source>
        <translation>Prints the cards on AVERY 3040 business card sheets</translation>
    </message>
    <message>
        <source>Imprime des traits qui montrent où découper les cartes</source>
        <translation>Prints lines that show where to cut the cards</translation>
    </message>
    <message>
        <source>Nombre d&apos;exemplaires à imprimer</source>
        <translation>Number of copies to print</translation>
    </message>
    <message>
        <source>Imprime chaque exemplaire en entier avant le suivant</source>
        <translation>Prints each copy in full before the next one</translation>
    </message>
</context>
<context>
    <name>TVarDlg</name>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Min&#xa0;:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Max&#xa0;:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Noms des variables d&apos;évaluation, un par ligne</source>
        <translation>Names of the rating variables, one per line</translation>
    </message>
    <message>
        <source>Plus petit score permis</source>
        <translation>Lowest rating allowed</translation>
    </message>
    <message>
        <source>Plus grand score permis</source>
        <translation>Highest rating allowed</translation>
    </message>
    <message>
        <source>Applique les variables et l&apos;échelle des scores</source>
        <translation>Applies the variables and the rating scale</translation>
    </message>
    <message>
        <source>Ferme la fenêtre sans rien changer</source>
        <translation>Closes the window without changing anything</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>%1 («&#xa0;%2&#xa0;»)</source>
        <translation>%1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas été écrit&#xa0;: la cellule de la ligne %2, colonne %3 compte %4 caractères, alors qu&apos;une cellule de classeur Excel en admet au plus %5. Enregistrez le tableau au format texte (.txt) ou CSV (.csv), qui le gardent entier.</source>
        <translation>The file &quot;%1&quot; was not written: the cell of row %2, column %3 has %4 characters, while an Excel workbook cell takes at most %5. Save the table as text (.txt) or CSV (.csv), which keep it whole.</translation>
    </message>
    <message>
        <source>Fichier texte ASCII (*.txt *.TXT)</source>
        <translation>ASCII text file (*.txt *.TXT)</translation>
    </message>
    <message>
        <source>Texte délimité par des tabulations (*.tab *.TAB)</source>
        <translation>Tab delimited (*.tab *.TAB)</translation>
    </message>
    <message>
        <source>Texte délimité par des virgules (*.csv *.CSV)</source>
        <translation>Comma delimited (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>Excel 97-2003 (*.xls *.XLS)</source>
        <translation>Excel 97-2003 (*.xls *.XLS)</translation>
    </message>
    <message>
        <source>MS Word (*.doc *.DOC)</source>
        <translation>MS Word (*.doc *.DOC)</translation>
    </message>
    <message>
        <source>Fichier HTML (*.htm *.html *.HTM *.HTML)</source>
        <translation>HTML file (*.htm *.html *.HTM *.HTML)</translation>
    </message>
    <message>
        <source>Fichier XML (*.xml *.XML)</source>
        <translation>XML file (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas été écrit&#xa0;: le tableau compte %2 lignes, alors qu&apos;un classeur Excel 97-2003 en admet au plus %3. Enregistrez-le au format Excel 2007 (.xlsx).</source>
        <translation>The file &quot;%1&quot; was not written: the table has %2 rows, while an Excel 97-2003 workbook takes at most %3. Save it in the Excel 2007 format (.xlsx).</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas été écrit&#xa0;: le tableau compte %2 colonnes, alors qu&apos;un classeur Excel 97-2003 en admet au plus %3. Enregistrez-le au format Excel 2007 (.xlsx).</source>
        <translation>The file &quot;%1&quot; was not written: the table has %2 columns, while an Excel 97-2003 workbook takes at most %3. Save it in the Excel 2007 format (.xlsx).</translation>
    </message>
    <message>
        <source>Feuil1</source>
        <translation>Sheet1</translation>
    </message>
    <message>
        <source>erreur inconnue</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Impossible de construire le classeur Excel «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Cannot build the Excel workbook &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>création du classeur</source>
        <translation>creating the workbook</translation>
    </message>
    <message>
        <source>le classeur est incomplet</source>
        <translation>the workbook is incomplete</translation>
    </message>
    <message>
        <source>Écriture des lignes du tableau…</source>
        <translation>Writing the rows of the table…</translation>
    </message>
</context>
<context>
    <name>TableHeader</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Groupe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Énoncés</source>
        <translation>Statements</translation>
    </message>
    <message>
        <source>Énoncé</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Participant</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Piles</source>
        <translation>Piles</translation>
    </message>
    <message>
        <source>Priorite</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Priorité</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Spécificité</source>
        <translation>Specificity</translation>
    </message>
</context>
<context>
    <name>TableOutput</name>
    <message>
        <source>Voulez-vous ouvrir le fichier&#xa0;?</source>
        <translation>Do you want to open the file?</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Exportation du tableau vers «&#xa0;%1&#xa0;»</source>
        <translation>Exporting the table to &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Impression du tableau</source>
        <translation>Printing the table</translation>
    </message>
</context>
<context>
    <name>TablePrinter</name>
    <message>
        <source>Impression des pages…</source>
        <translation>Printing the pages…</translation>
    </message>
</context>
<context>
    <name>TempFolder</name>
    <message>
        <source>Impossible de créer un dossier temporaire&#xa0;: %1</source>
        <translation>Cannot create a temporary folder: %1</translation>
    </message>
</context>
<context>
    <name>TessaroApplication</name>
    <message>
        <source>Erreur inattendue.</source>
        <translation>Unexpected error.</translation>
    </message>
</context>
<context>
    <name>UserList</name>
    <message>
        <source>&lt;tous&gt;</source>
        <translation>&lt;all&gt;</translation>
    </message>
</context>
<context>
    <name>VideoRecording</name>
    <message>
        <source>Vidéos AVI (*.avi)</source>
        <translation>AVI movie files (*.avi)</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1&#xa0;: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>ENREGISTREMENT&#xa0;!</source>
        <translation>RECORDING!</translation>
    </message>
    <message>
        <source>Enregistrement de la vidéo «&#xa0;%1&#xa0;»</source>
        <translation>Saving the video &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Copie de la vidéo…</source>
        <translation>Copying the video…</translation>
    </message>
</context>
<context>
    <name>ZipEntry</name>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>création de l&apos;archive</source>
        <translation>creating the archive</translation>
    </message>
    <message>
        <source>ajout de l&apos;entrée</source>
        <translation>adding the entry</translation>
    </message>
    <message>
        <source>compression</source>
        <translation>compression</translation>
    </message>
    <message>
        <source>écriture de l&apos;archive</source>
        <translation>writing the archive</translation>
    </message>
    <message>
        <source>lecture de l&apos;archive</source>
        <translation>reading the archive</translation>
    </message>
    <message>
        <source>l&apos;archive est incomplète ou illisible</source>
        <translation>the archive is incomplete or unreadable</translation>
    </message>
</context>
</TS>
