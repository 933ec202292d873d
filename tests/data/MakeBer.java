// Writes what Bouncy Castle encodes by default: a PKCS#12 key store and a CMS SignedData, both in
// BER. Run by make_ber.sh.
import java.io.FileOutputStream;
import java.math.BigInteger;
import java.security.KeyPair;
import java.security.KeyPairGenerator;
import java.security.KeyStore;
import java.security.Security;
import java.security.cert.Certificate;
import java.security.cert.X509Certificate;
import java.util.Date;
import org.bouncycastle.asn1.x500.X500Name;
import org.bouncycastle.cert.X509CertificateHolder;
import org.bouncycastle.cert.jcajce.JcaX509CertificateConverter;
import org.bouncycastle.cert.jcajce.JcaX509v3CertificateBuilder;
import org.bouncycastle.cms.CMSProcessableByteArray;
import org.bouncycastle.cms.CMSSignedDataGenerator;
import org.bouncycastle.cms.jcajce.JcaSignerInfoGeneratorBuilder;
import org.bouncycastle.jce.provider.BouncyCastleProvider;
import org.bouncycastle.operator.ContentSigner;
import org.bouncycastle.operator.jcajce.JcaContentSignerBuilder;
import org.bouncycastle.operator.jcajce.JcaDigestCalculatorProviderBuilder;

public class MakeBer {
  public static void main(String[] args) throws Exception {
    String out = args[0];
    Security.addProvider(new BouncyCastleProvider());
    KeyPairGenerator generator = KeyPairGenerator.getInstance("EC", "BC");
    generator.initialize(256);
    KeyPair pair = generator.generateKeyPair();
    X500Name name = new X500Name("CN=Bouncy Castle signer");
    Date now = new Date();
    ContentSigner signer = new JcaContentSignerBuilder("SHA256withECDSA").setProvider("BC").build(pair.getPrivate());
    X509CertificateHolder holder = new JcaX509v3CertificateBuilder(name, BigInteger.valueOf(7), now,
        new Date(now.getTime() + 3650L * 86400000L), name, pair.getPublic()).build(signer);
    X509Certificate cert = new JcaX509CertificateConverter().setProvider("BC").getCertificate(holder);
    try (FileOutputStream file = new FileOutputStream(out + "/bc-signer.der")) {
      file.write(cert.getEncoded());
    }

    KeyStore store = KeyStore.getInstance("PKCS12", "BC");
    store.load(null, null);
    store.setKeyEntry("key", pair.getPrivate(), "bouncy".toCharArray(), new Certificate[] {cert});
    try (FileOutputStream file = new FileOutputStream(out + "/bc-keystore.p12")) {
      store.store(file, "bouncy".toCharArray());
    }

    CMSSignedDataGenerator cms = new CMSSignedDataGenerator();
    cms.addSignerInfoGenerator(new JcaSignerInfoGeneratorBuilder(
        new JcaDigestCalculatorProviderBuilder().setProvider("BC").build()).build(signer, cert));
    cms.addCertificate(holder);
    byte[] message = "signed by Bouncy Castle\n".getBytes("US-ASCII");
    try (FileOutputStream file = new FileOutputStream(out + "/bc-signed.der")) {
      file.write(cms.generate(new CMSProcessableByteArray(message), true).getEncoded());
    }
  }
}
